#pragma once

#include "cardeditor/CardRecord.h"

#include <functional>

// What the user changed in the editor, field by field, against the card as it is stored. A
// field the user did not touch keeps its stored text, even where the field could not show that
// text unchanged (a drop-down without the entry, a multi-line note with other line ends).
class CardEdits {
public:
    // `stored` as loaded, `shown` as the controls held it right after loading, `now` as they
    // hold it at OK: a field where `now` equals `shown` takes the stored text.
    static CardRecord merge(const CardRecord& stored, const CardRecord& shown,
                            const CardRecord& now);
    // The defaults for empty fields (CardRecord::applyDefaults), applied only to the fields
    // that differ from `stored`: an untouched empty or missing value stays as it is.
    static CardRecord withDefaultsForEdits(const CardRecord& stored, const CardRecord& edited);

    // Copies the detail of one kind (mission, personnel or ship) from `from` to `to`.
    static void copyDetail(CardRecord& to, const CardRecord& from, CardRecord::Kind kind);

    // Calls `visit` with the same field of three records, for every field a card has: the
    // general columns, the three details and the picture path.
    using Visit = std::function<void(QString& a, QString& b, QString& c)>;
    static void forEachField(CardRecord& a, CardRecord& b, CardRecord& c, const Visit& visit);
};
