#!/usr/bin/env python3
"""Writes the SQLite seeds of fuzz/corpus/account_file and fuzz/corpus/collection_check.

    python3 fuzz/make-sqlite-seeds.py EMPTY_DIR SAMPLE_DIR

EMPTY_DIR and SAMPLE_DIR hold collections made by `ruviziz-tool init DIR` and
`ruviziz-tool init --sample=3 DIR`; they are copied (never changed) and packed in 512-byte pages
so that the seeds stay small. The seeds are kept in the tree: this only needs running again to
change them."""
import hashlib
import os
import shutil
import sqlite3
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ACCOUNT = os.path.join(HERE, "corpus", "account_file")
COLLECTION = os.path.join(HERE, "corpus", "collection_check")
USER = "RO_ZUDIRI"
PASSWORD = "pk7mw"  # the program's standard value when ruviziz.ini sets none
INI_SEPARATOR = b"\n%%ruviziz.ini%%\n"
JOURNAL_SEPARATOR = b"\n%%journal%%\n"


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(folder, name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def account(rows, create=True, table="Accounts"):
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "KR_VELOR.mdw")
        db = sqlite3.connect(path)
        db.execute("PRAGMA page_size = 512")
        if create:
            db.execute("CREATE TABLE %s (User_Name TEXT COLLATE NOCASE PRIMARY KEY, Salt BLOB "
                       "NOT NULL, Iterations INTEGER NOT NULL, Password_Hash BLOB NOT NULL)"
                       % table)
            db.executemany("INSERT INTO %s VALUES (?, ?, ?, ?)" % table, rows)
        else:
            db.execute("CREATE TABLE Other (x)")
        db.commit()
        db.close()
        return read(path)


def row(user=USER, password=PASSWORD, salt=bytes(range(16)), iterations=1000, key=None):
    derived = hashlib.pbkdf2_hmac("sha256", password.encode(), salt, max(iterations, 1), 32)
    return (user, salt, iterations, derived if key is None else key)


def accounts():
    good = account([row()])
    seeds = {
        "sound.mdw": good,
        "wrong-password.mdw": account([row(password="other")]),
        "other-user-only.mdw": account([row(user="SOMEONE_ELSE")]),
        "user-in-lower-case.mdw": account([row(user=USER.lower())]),
        "oversized-salt.mdw": account([row(salt=b"s" * 5000)]),
        "oversized-hash.mdw": account([row(key=b"h" * 5000)]),
        "short-hash.mdw": account([row(key=b"h")]),
        "too-few-iterations.mdw": account([row(iterations=999)]),
        "too-many-iterations.mdw": account([row(iterations=10_000_001)]),
        "negative-iterations.mdw": account([row(iterations=-5)]),
        "text-salt.mdw": account([(USER, "salt as text", 1000, b"x" * 32)]),
        "no-accounts-table.mdw": account([], create=False),
        "two-accounts.mdw": account([row(user="A"), row()]),
        "truncated.mdw": good[:700],
        "not-a-database.mdw": b"[Database]\nPassword=pk7mw\n",
        "empty.mdw": b"",
        "password-from-settings.mdw": b"[Database]\nPassword=s3cret\n" + INI_SEPARATOR +
        account([row(password="s3cret")]),
        "damaged-settings.mdw": b"[Database\nPassword=\xff\xfe=\n" + INI_SEPARATOR + good,
    }
    for name, data in seeds.items():
        write(ACCOUNT, name, data)


def packed(src, tmp, name, change=None):
    path = os.path.join(tmp, name)
    shutil.copy(src, path)
    db = sqlite3.connect(path)
    db.execute("PRAGMA page_size = 512")
    db.execute("VACUUM")
    if change:
        change(db)
        db.commit()
    db.close()
    return path


def hot_journal(src, tmp):
    """The collection part-way through a change, with the journal of that change."""
    path = packed(src, tmp, "changing.mdb")
    db = sqlite3.connect(path, isolation_level=None)
    db.execute("PRAGMA cache_size = 1")
    db.execute("BEGIN")
    db.execute("UPDATE Card_Info SET Notes = hex(randomblob(300))")
    db.execute("DELETE FROM Card_Set")
    copy = read(path), read(path + "-journal")
    db.execute("ROLLBACK")
    db.close()
    return copy


def collections(empty, sample):
    with tempfile.TemporaryDirectory() as tmp:
        base = read(packed(empty, tmp, "empty.mdb"))
        full = read(packed(sample, tmp, "sample.mdb"))
        newer = read(packed(sample, tmp, "newer.mdb",
                            lambda db: db.execute("PRAGMA user_version = 99")))
        no_table = read(packed(sample, tmp, "no-table.mdb",
                               lambda db: db.execute("DROP TABLE Card_Set")))
        no_column = read(packed(sample, tmp, "no-column.mdb", lambda db: db.executescript(
            "DROP INDEX IF EXISTS Card_Picture_Name;"
            "ALTER TABLE Card_Picture RENAME COLUMN Picture_Location TO Elsewhere;")))
        changing, journal = hot_journal(sample, tmp)
        damaged = bytearray(full)
        for at in range(len(damaged) // 2, len(damaged) // 2 + 64):
            damaged[at] ^= 0x5A
        seeds = {
            "empty-collection.mdb": base,
            "sample-collection.mdb": full,
            "newer-version.mdb": newer,
            "missing-table.mdb": no_table,
            "missing-column.mdb": no_column,
            "truncated.mdb": full[:len(full) // 3],
            "damaged-page.mdb": bytes(damaged),
            "not-a-database.mdb": b"Card_Name,Owned_1\nA,1\n",
            "empty.mdb": b"",
            "interrupted-change.mdb": changing + JOURNAL_SEPARATOR + journal,
            "journal-of-another-file.mdb": base + JOURNAL_SEPARATOR + journal,
            "damaged-journal.mdb": changing + JOURNAL_SEPARATOR + journal[:600],
        }
        for name, data in seeds.items():
            write(COLLECTION, name, data)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    accounts()
    collections(os.path.join(sys.argv[1], "KR_VELOR.mdb"),
                os.path.join(sys.argv[2], "KR_VELOR.mdb"))
