// A card opened and stored without edits stays byte for byte as it was, in every table: through
// the store and through the window (EDIT, OK), for awkward stored values and for every card of
// the sample collection. An edit writes what was edited and nothing else.
#include "cardeditor/CardEdits.h"
#include "cardeditor/CardLoader.h"
#include "cardeditor/CardStore.h"
#include "cardeditor/EntryEdit.h"
#include "cardeditor/EntryFilter.h"
#include "cardeditor/NotesEdit.h"
#include "cardeditor/PickList.h"
#include "cardeditor/frmCardInfo.h"
#include "data/Database.h"
#include "shell/CollectionEvents.h"
#include "shell/MessageBox.h"
#include "shell/ModalDialog.h"
#include "shell/ProgramState.h"
#include "support/GuiTestEnvironment.h"
#include "support/TestProgramDir.h"

#include <QDialog>
#include <QTest>

namespace {
const QStringList cardTables{QStringLiteral("Card_Info"), QStringLiteral("Card_Picture"),
                             QStringLiteral("Card_Info_Mission"),
                             QStringLiteral("Card_Info_Personnel"),
                             QStringLiteral("Card_Info_Ship")};

// Every row of the card tables, each column as SQL's quote() gives it: type and value exactly.
QString dump(Database& db) {
    QString text;
    for (const QString& table : cardTables) {
        QStringList columns;
        auto info = db.statement(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        while (Database::step(*info))
            columns
                << QStringLiteral("quote(%1)").arg(Database::value(info->getColumn(1)).toString());
        auto rows = db.statement(QStringLiteral("SELECT %1 FROM %2 ORDER BY Card_Name")
                                     .arg(columns.join(QStringLiteral(" || '|' || ")), table));
        while (Database::step(*rows))
            text += table + QStringLiteral(": ") + Database::value(rows->getColumn(0)).toString() +
                    QLatin1Char('\n');
    }
    return text;
}

// Cards as an import, an older program or a hand-edited file may leave them.
void addAwkwardCards(Database& db) {
    const QString notes = QStringLiteral("Long note, \"quoted\".\r\n").repeated(400);
    db.transaction([&] {
        const auto exec = [&](const char* sql, const QVariantList& params = {}) {
            db.exec(QString::fromUtf8(sql), params);
        };
        exec("INSERT INTO Card_Info (Card_Name, Card_Type, Rarity, Related_Points, Notes, "
             "Owned_CardSet_1, Owned_BorderType_1, Owned_1, Owned_Value_1, Related_Affiliation, "
             "Special_Icon_1) VALUES ('Say \"Hi\"', 'Personnel', 'U', 1234, ?, 'Lumière', 'N/A', "
             "-2, 123456.78, 'Not The First', NULL)",
             {notes});
        exec("INSERT INTO Card_Info_Personnel VALUES ('Say \"Hi\"', 'N/A', 'N/A', 'N/A', 'N/A', "
             "'N/A', 'N/A', 'N/A', 'N/A', 'N/A', 'N/A', 'N/A', 'N/A', 'N/A', 'N/A', 'N/A', 'N/A', "
             "'N/A', 'N/A', 99, 0, -3, 'Lore \"with\" quotes')");
        exec("INSERT INTO Card_Picture VALUES ('Say \"Hi\"', '')");
        // A ship whose type was renamed: a type without details that holds a detail row.
        exec("INSERT INTO Card_Info (Card_Name, Card_Type, Rarity, Related_Points, Owned_1, "
             "Owned_Value_1, Owned_Value_2) VALUES ('Gossamer Probe', 'Starship', '', 'abc', 3, "
             "0.125, '')");
        exec("INSERT INTO Card_Info_Ship (Card_Name, Uniqueness, Commander, Range, Weapons) "
             "VALUES ('Gossamer Probe', 'Unique', NULL, 123456789012345678, 1.5)");
        // Nulls everywhere a loader reads "as text", and no picture row at all.
        exec("INSERT INTO Card_Info (Card_Name, Card_Type) VALUES ('Bare Mission', 'MISSION')");
        exec("INSERT INTO Card_Info_Mission (Card_Name) VALUES ('Bare Mission')");
        // A card whose type has details but which has no row in the detail table.
        exec("INSERT INTO Card_Info (Card_Name, Card_Type, Notes, Owned_2) VALUES ('Detached', "
             "'ship', 'N/A', 0)");
        exec("INSERT INTO Card_Picture VALUES ('Detached', 'N/A')");
    });
}

} // namespace

class CardEditorRoundTripTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<GuiTestEnvironment> m_gui;
    std::unique_ptr<TestProgramDir> m_dir;
    std::unique_ptr<ProgramState> m_state;
    CollectionEvents m_reloader;
    std::unique_ptr<frmCardInfo> m_form;

    Database& db() { return *m_state->database(); }
    void openDatabase(const TestProgramDir::Options& options) {
        m_dir = std::make_unique<TestProgramDir>(options);
        m_state = std::make_unique<ProgramState>();
        m_state->setDatabase(
            std::make_unique<Database>(m_dir->databasePath(), Database::Mode::ReadWrite));
        m_form = std::make_unique<frmCardInfo>(*m_state, m_reloader);
        m_form->LoadCombos();
    }
    QStringList cardNames() {
        QStringList names;
        auto query = db().statement(QStringLiteral("SELECT Card_Name FROM Card_Info"));
        while (Database::step(*query))
            names << Database::value(query->getColumn(0)).toString();
        return names;
    }
    // Opens the card in the window and presses OK, with `edit` done by the user in between.
    void editAndOk(const QString& name, const std::function<void()>& edit = {}) {
        ModalDialog::setHandler([&](QDialog&) {
            if (edit)
                edit();
            m_form->cmdOK_Click();
            return int(QDialog::Accepted);
        });
        m_form->LoadTheForm(CardEditorMode::Edit, name, 1);
    }
    QVariant stored(const QString& table, const QString& column, const QString& name) {
        return db().scalar(
            QStringLiteral("SELECT %1 FROM %2 WHERE Card_Name = ?").arg(column, table), {name});
    }

private Q_SLOTS:
    void init() {
        m_gui = std::make_unique<GuiTestEnvironment>();
        MessageBox::clearShown();
    }
    void cleanup() {
        m_form.reset();
        m_state.reset();
        m_dir.reset();
        m_gui.reset();
    }

    void unchangedCardsStayAsStored_data() {
        QTest::addColumn<int>("sampleCards");
        QTest::addColumn<bool>("throughWindow");
        QTest::newRow("awkward values, store") << 0 << false;
        QTest::newRow("awkward values, window") << 0 << true;
        QTest::newRow("sample, store") << 72 << false;
        QTest::newRow("sample, window") << 72 << true;
    }
    void unchangedCardsStayAsStored() {
        QFETCH(int, sampleCards);
        QFETCH(bool, throughWindow);
        TestProgramDir::Options options;
        options.sampleCards = sampleCards;
        openDatabase(options);
        if (sampleCards == 0)
            addAwkwardCards(db());
        const QString before = dump(db());
        const QStringList names = cardNames();
        QVERIFY(names.size() >= 4);
        for (const QString& name : names) {
            if (throughWindow) {
                editAndOk(name);
            } else {
                const auto loaded = CardLoader::load(db(), name);
                QVERIFY(loaded);
                CardStore::update(db(), *loaded, loaded->card);
            }
        }
        // Every OK stored: the only box is the one for the ship card without its ship row.
        for (const auto& box : MessageBox::shown())
            QVERIFY2(box.text.contains(QStringLiteral("LoadShipData")), qPrintable(box.text));
        const QString after = dump(db());
        if (after != before) {
            const QStringList a = before.split(QLatin1Char('\n'));
            const QStringList b = after.split(QLatin1Char('\n'));
            for (qsizetype i = 0; i < qMin(a.size(), b.size()); ++i)
                QCOMPARE(b[i].left(300), a[i].left(300));
        }
        QCOMPARE(after, before);
    }

    void editedFieldIsTheOnlyChange() {
        openDatabase({});
        addAwkwardCards(db());
        const QString name = QStringLiteral("Say \"Hi\"");
        editAndOk(name, [&] {
            auto* owned = m_form->findChild<EntryEdit*>(QStringLiteral("mskOwned1"));
            owned->setValue(QStringLiteral("5"));
        });
        QCOMPARE(stored(QStringLiteral("Card_Info"), QStringLiteral("Owned_2"), name).toInt(), 5);
        // Everything else as it was: the number shown as "123,456.78", the quote in the lore,
        // the sign of the strength, the related affiliation that differs from the first one.
        QCOMPARE(stored(QStringLiteral("Card_Info"), QStringLiteral("Owned_Value_1"), name),
                 QVariant(123456.78));
        QCOMPARE(stored(QStringLiteral("Card_Info"), QStringLiteral("Related_Points"), name),
                 QVariant(1234));
        QCOMPARE(stored(QStringLiteral("Card_Info_Personnel"), QStringLiteral("Strength"), name),
                 QVariant(-3));
        QCOMPARE(stored(QStringLiteral("Card_Info_Personnel"), QStringLiteral("Lore_Words"), name),
                 QVariant(QStringLiteral("Lore \"with\" quotes")));
        QCOMPARE(stored(QStringLiteral("Card_Info"), QStringLiteral("Related_Affiliation"), name),
                 QVariant(QStringLiteral("Not The First")));
        QVERIFY(
            stored(QStringLiteral("Card_Info"), QStringLiteral("Special_Icon_1"), name).isNull());
        QCOMPARE(stored(QStringLiteral("Card_Info"), QStringLiteral("Owned_Value_3"), name),
                 QVariant());
    }

    void storedValuesShowAsStored() {
        openDatabase({});
        addAwkwardCards(db());
        QStringList seen;
        ModalDialog::setHandler([&](QDialog&) {
            auto entry = [&](const char* name) {
                return m_form->findChild<EntryEdit*>(QLatin1String(name));
            };
            seen << entry("txtCardName")->text() << entry("txtPersLore")->text()
                 << entry("mskPersStrength")->text();
            // The focus shows the value to edit, uncut by the field's length.
            entry("mskPoints")->setFocus();
            seen << entry("mskPoints")->text();
            entry("mskValue0")->setFocus();
            seen << entry("mskValue0")->text();
            return int(QDialog::Rejected);
        });
        m_form->LoadTheForm(CardEditorMode::Edit, QStringLiteral("Say \"Hi\""), 1);
        QCOMPARE(seen, (QStringList{QStringLiteral("Say \"Hi\""),
                                    QStringLiteral("Lore \"with\" quotes"), QStringLiteral("-3"),
                                    QStringLiteral("1234"), QStringLiteral("123456.78")}));
    }

    // Megabytes in a text field (an import accepts them) open at once, shown in part and
    // read-only, and go back to the database whole.
    void hugeTextsShowInPartAndStayWhole() {
        openDatabase({});
        const QString notes = QString(10'000'000, QLatin1Char('x'));
        const QString lore = QString(100'000, QLatin1Char('y'));
        db().transaction([&] {
            db().exec(QStringLiteral("INSERT INTO Card_Info (Card_Name, Card_Type, Notes) VALUES "
                                     "('Verbose', 'Personnel', ?)"),
                      {notes});
            db().exec(QStringLiteral("INSERT INTO Card_Info_Personnel (Card_Name, Lore_Words) "
                                     "VALUES ('Verbose', ?)"),
                      {lore});
        });
        bool partial = false;
        qsizetype shownNotes = 0;
        editAndOk(QStringLiteral("Verbose"), [&] {
            auto* box = m_form->findChild<NotesEdit*>(QStringLiteral("txtNotes"));
            auto* loreBox = m_form->findChild<EntryEdit*>(QStringLiteral("txtPersLore"));
            partial = box->showsPart() && box->isReadOnly() && loreBox->isReadOnly();
            shownNotes = box->toPlainText().size();
            m_form->findChild<EntryEdit*>(QStringLiteral("mskOwned0"))
                ->setValue(QStringLiteral("2"));
        });
        QVERIFY(partial);
        QCOMPARE(shownNotes, EntryFilter::shownLimit);
        const QString name = QStringLiteral("Verbose");
        QCOMPARE(stored(QStringLiteral("Card_Info"), QStringLiteral("Notes"), name).toString(),
                 notes);
        QCOMPARE(stored(QStringLiteral("Card_Info_Personnel"), QStringLiteral("Lore_Words"), name)
                     .toString(),
                 lore);
        QCOMPARE(stored(QStringLiteral("Card_Info"), QStringLiteral("Owned_1"), name).toInt(), 2);
    }

    // A renamed type cut the card off from its details; setting the type back in the editor
    // shows and keeps them, and only a change of type in the editor removes a detail row.
    void detailRowsFollowOnlyTypeChanges() {
        openDatabase({});
        addAwkwardCards(db());
        const QString probe = QStringLiteral("Gossamer Probe");
        editAndOk(probe, [&] {
            m_form->findChild<PickList*>(QStringLiteral("cmbCardType"))
                ->setStoredText(QStringLiteral("Ship"));
            QCOMPARE(m_form->findChild<PickList*>(QStringLiteral("cmbShipUnique"))->currentText(),
                     QStringLiteral("Unique"));
        });
        QCOMPARE(stored(QStringLiteral("Card_Info_Ship"), QStringLiteral("Range"), probe),
                 QVariant(123456789012345678LL));
        QCOMPARE(stored(QStringLiteral("Card_Info_Ship"), QStringLiteral("Uniqueness"), probe),
                 QVariant(QStringLiteral("Unique")));
        // Ship to Event in the editor: the ship row goes.
        editAndOk(probe, [&] {
            m_form->findChild<PickList*>(QStringLiteral("cmbCardType"))
                ->setStoredText(QStringLiteral("Event"));
        });
        QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Card_Info_Ship WHERE "
                                            "Card_Name = ?"),
                             {probe})
                     .toInt(),
                 0);
        // A ship card without its row gets one when a ship field is edited.
        const QString detached = QStringLiteral("Detached");
        editAndOk(detached, [&] {
            m_form->findChild<EntryEdit*>(QStringLiteral("mskShipRange"))
                ->setValue(QStringLiteral("7"));
        });
        QCOMPARE(stored(QStringLiteral("Card_Info_Ship"), QStringLiteral("Range"), detached),
                 QVariant(7));
        QCOMPARE(stored(QStringLiteral("Card_Info_Ship"), QStringLiteral("Weapons"), detached),
                 QVariant(0));
    }

    void renameMovesRowsAndKeepsValues() {
        openDatabase({});
        addAwkwardCards(db());
        editAndOk(QStringLiteral("Bare Mission"), [&] {
            m_form->findChild<EntryEdit*>(QStringLiteral("txtCardName"))
                ->setValue(QStringLiteral("Renamed Mission"));
        });
        const QString name = QStringLiteral("Renamed Mission");
        QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Card_Info_Mission WHERE "
                                            "Card_Name = ?"),
                             {name})
                     .toInt(),
                 1);
        QVERIFY(stored(QStringLiteral("Card_Info_Mission"), QStringLiteral("Span"), name).isNull());
        QVERIFY(stored(QStringLiteral("Card_Info"), QStringLiteral("Notes"), name).isNull());
        // It had no picture row, and no picture was given: none is made up.
        QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Card_Picture WHERE Card_Name "
                                            "IN ('Bare Mission', 'Renamed Mission')"))
                     .toInt(),
                 0);
    }

    // Emptying a field is an edit: the field takes its default, as a new card's would.
    void emptiedFieldTakesItsDefault() {
        CardRecord stored;
        stored.type = QStringLiteral("Personnel");
        stored.notes = QStringLiteral("Old notes");
        stored.points = QString(); // NULL in the database, untouched
        CardRecord edited = stored;
        edited.notes.clear();
        const CardRecord result = CardEdits::withDefaultsForEdits(stored, edited);
        QCOMPARE(result.notes, QStringLiteral("N/A"));
        QCOMPARE(result.points, QString());
        QCOMPARE(result.personnel.integrity, QString());
    }
};

QTEST_MAIN(CardEditorRoundTripTest)
#include "tst_cardeditor_roundtrip.moc"
