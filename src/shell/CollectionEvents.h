#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// The one channel for "what changed in the collection". A window that stores a change emits
// the signal that names it, after the change is committed, and never touches another window;
// the main window connects once and decides what each change means for the card list and the
// card editor (ReloadRules). Anything that must follow the collection (a view that reads it,
// a journal of changes) connects here too. Signals are emitted synchronously, on the thread of
// the windows, so a listener reads the stored state.
class CollectionEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    // The card editor stored a card under newName; oldName is the name it was opened with,
    // empty for a new card. A rename carries both.
    void cardStored(const QString& oldName, const QString& newName);
    // The card list deleted these cards, with their detail, picture and want rows.
    void cardsDeleted(const QStringList& names);
    // Fields of these cards were changed together (Edit > Change Selected Cards).
    void cardsChanged(const QStringList& names);
    // Cards were added or updated from a file, and the lookup entries and sets the file named
    // were added; told once when the import is stored (never when it was cancelled). Too many
    // to name: a listener reads what it shows anew.
    void cardsImported();
    // Entries of the lookup list in `table` were added, renamed or deleted; comboCodes are the
    // card editor's drop-down lists that the table feeds (ComboCatalogue::codesForTable).
    // Told after each change, while the lookup editor is still open.
    void lookupListChanged(const QString& table, const QList<int>& comboCodes);
    // Renamed or deleted entries of `table` were carried into the cards' texts. Told once,
    // after the lookup editor closed, however many entries changed.
    void lookupTextsChangedInCards(const QString& table);
    // A card set was added, changed, renamed or deleted; comboCodes as for lookupListChanged.
    // Told after each change, while the set editor is still open.
    void setsChanged(const QList<int>& comboCodes);
    // Renamed sets were carried into the cards' owned-copies slots. Told once, after the set
    // editor closed.
    void setNamesChangedInCards();
    // The card list's columns or their widths were stored.
    void listLayoutChanged();
    // A quick entry window closed after storing the amounts of these cards (each named once,
    // in the order first stored).
    void quickEntryStored(const QStringList& cardNames);
    // The wanted or keep counts of these cards changed (the card editor tells it as a stored
    // card).
    void wantsChanged(const QStringList& cardNames);
    // A backup was restored in the collection's place and opened: everything read from the
    // collection, the options included, is stale.
    void collectionReplaced();
    // Options > Currency stored another currency: every money text shows it from now on.
    void currencyChanged();
    // A change was undone or redone: cards, lookup entries, sets and wants may all differ from
    // what was read.
    void changeReplayed();
};
