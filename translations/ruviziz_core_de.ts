<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AmountBounds</name>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>an amount from %1 to %2 (0, or at least %3)</source>
        <translation>ein Betrag von %1 bis %2 (0 oder mindestens %3)</translation>
    </message>
</context>
<context>
    <name>AppVersion</name>
    <message>
        <source>Version %1.%2.%3 BETA</source>
        <translation>Version %1.%2.%3 BETA</translation>
    </message>
</context>
<context>
    <name>BulkChange</name>
    <message>
        <source>There is no field %1.</source>
        <translation>Es gibt kein Feld %1.</translation>
    </message>
    <message>
        <source>A card has the slots 1, 2 and 3.</source>
        <translation>Eine Karte hat die Plätze 1, 2 und 3.</translation>
    </message>
    <message>
        <source>A card must have a type.</source>
        <translation>Eine Karte muss einen Typ haben.</translation>
    </message>
    <message>
        <source>Copies must be a whole number %1.</source>
        <translation>Exemplare: Erlaubt ist %1.</translation>
    </message>
    <message>
        <source>A value must be a number %1.</source>
        <translation>Wert: Erlaubt ist %1.</translation>
    </message>
    <message>
        <source>change of 1 card</source>
        <translation>Änderung von 1 Karte</translation>
    </message>
    <message>
        <source>change of %L1 cards</source>
        <translation>Änderung von %L1 Karten</translation>
    </message>
</context>
<context>
    <name>BulkField</name>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Rarity</source>
        <translation>Seltenheit</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Zugehörigkeit</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Edition</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Exemplare</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>CardDeletion</name>
    <message>
        <source>Are you sure you wish to delete <byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
from the database?</source>
        <translation>Möchten Sie <byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
wirklich aus der Datenbank löschen?</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete these %L1 cards from the database?</source>
        <translation>Möchten Sie diese %L1 Karten wirklich aus der Datenbank löschen?</translation>
    </message>
    <message>
        <source>delete of “%1”</source>
        <translation>Löschen von „%1“</translation>
    </message>
    <message>
        <source>delete of %L1 cards</source>
        <translation>Löschen von %L1 Karten</translation>
    </message>
</context>
<context>
    <name>CardField</name>
    <message>
        <source>Card name</source>
        <translation>Kartenname</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Kartentyp</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Zugehörigkeit</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Edition</translation>
    </message>
    <message>
        <source>Border type</source>
        <translation>Randart</translation>
    </message>
    <message>
        <source>Owned</source>
        <translation>Besitz</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>CardImport</name>
    <message>
        <source>Line %1: %2. Nothing was imported.</source>
        <translation>Zeile %1: %2. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>already in the collection</source>
        <translation>bereits in der Sammlung</translation>
    </message>
    <message>
        <source>already in the collection: nothing changes</source>
        <translation>bereits in der Sammlung: nichts ändert sich</translation>
    </message>
    <message>
        <source>already in the collection: %1</source>
        <translation>bereits in der Sammlung: %1</translation>
    </message>
    <message>
        <source>No column is mapped to the card name. Nothing was imported.</source>
        <translation>Keine Spalte ist dem Kartennamen zugeordnet. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>import of 1 card</source>
        <translation>Import von 1 Karte</translation>
    </message>
    <message>
        <source>import of %L1 cards</source>
        <translation>Import von %L1 Karten</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>already in the collection: skipped</source>
        <translation>bereits in der Sammlung: übersprungen</translation>
    </message>
</context>
<context>
    <name>CardListData</name>
    <message>
        <source>Too many long notes.</source>
        <translation>Zu viele lange Notizen.</translation>
    </message>
    <message>
        <source>The card list cannot hold more cards.</source>
        <translation>Die Kartenliste kann keine weiteren Karten aufnehmen.</translation>
    </message>
</context>
<context>
    <name>CardListTotals</name>
    <message>
        <source>%1 copy</source>
        <translation>%1 Exemplar</translation>
    </message>
    <message>
        <source>%1 copies</source>
        <translation>%1 Exemplare</translation>
    </message>
    <message>
        <source>%1 owned value</source>
        <translation>%1 Wert im Besitz</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source>%1 of %2 card</source>
        <translation>%1 von %2 Karte</translation>
    </message>
    <message>
        <source>%1 of %2 cards</source>
        <translation>%1 von %2 Karten</translation>
    </message>
    <message>
        <source>%1 card</source>
        <translation>%1 Karte</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 Karten</translation>
    </message>
    <message>
        <source>%1 copy of this set</source>
        <translation>%1 Exemplar dieser Edition</translation>
    </message>
    <message>
        <source>%1 copies of this set</source>
        <translation>%1 Exemplare dieser Edition</translation>
    </message>
    <message>
        <source>Set &apos;%1&apos;: %2</source>
        <translation>Edition „%1“: %2</translation>
    </message>
</context>
<context>
    <name>CardRecord</name>
    <message>
        <source>mission</source>
        <translation>Mission</translation>
    </message>
    <message>
        <source>personnel</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>ship</source>
        <translation>Schiff</translation>
    </message>
</context>
<context>
    <name>CardSetStore</name>
    <message>
        <source>new set “%1”</source>
        <translation>neue Edition „%1“</translation>
    </message>
    <message>
        <source>rename of set “%1” to “%2”</source>
        <translation>Umbenennung der Edition „%1“ in „%2“</translation>
    </message>
    <message>
        <source>changes to set “%1”</source>
        <translation>Änderungen an der Edition „%1“</translation>
    </message>
    <message>
        <source>delete of set “%1”</source>
        <translation>Löschen der Edition „%1“</translation>
    </message>
</context>
<context>
    <name>CardStore</name>
    <message>
        <source>General Info</source>
        <translation>Allgemeine Angaben</translation>
    </message>
    <message>
        <source>Mission Info</source>
        <translation>Missionsangaben</translation>
    </message>
    <message>
        <source>Personnel Info</source>
        <translation>Personalangaben</translation>
    </message>
    <message>
        <source>Ship Info</source>
        <translation>Schiffsangaben</translation>
    </message>
    <message>
        <source>Picture Info</source>
        <translation>Bildangaben</translation>
    </message>
    <message>
        <source>This card name was found under the following categories in the database:</source>
        <translation>Dieser Kartenname wurde in der Datenbank unter den folgenden Kategorien gefunden:</translation>
    </message>
    <message>
        <source>Please check the problem and try again.</source>
        <translation>Bitte prüfen Sie das Problem und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>new card “%1”</source>
        <translation>neue Karte „%1“</translation>
    </message>
    <message>
        <source>rename of “%1” to “%2”</source>
        <translation>Umbenennung von „%1“ in „%2“</translation>
    </message>
    <message>
        <source>changes to “%1”</source>
        <translation>Änderungen an „%1“</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>Kein aktueller Datensatz.</translation>
    </message>
</context>
<context>
    <name>CardWants</name>
    <message>
        <source>wants of %L1 cards</source>
        <translation>Wünsche zu %L1 Karten</translation>
    </message>
    <message>
        <source>wants of “%1”</source>
        <translation>Wünsche zu „%1“</translation>
    </message>
</context>
<context>
    <name>ChangeJournal</name>
    <message>
        <source>The change journal names the table %1 and the action %2, which it does not keep. Nothing was changed.</source>
        <translation>Das Änderungsprotokoll nennt die Tabelle %1 und die Aktion %2, die es nicht führt. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The collection no longer holds what the change left in %1 (%2). Nothing was changed.</source>
        <translation>Die Sammlung enthält nicht mehr, was die Änderung in %1 hinterlassen hat (%2). Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>CheckedCollection</name>
    <message>
        <source>The collection %1 is damaged (the database check reports: %2). It has been left exactly as it was. Keep a copy of it and see &quot;A damaged collection&quot; in the manual&apos;s troubleshooting chapter.</source>
        <translation>Die Sammlung %1 ist beschädigt (die Datenbankprüfung meldet: %2). Sie wurde genau so belassen, wie sie war. Bewahren Sie eine Kopie davon auf und lesen Sie „Eine beschädigte Sammlung“ im Kapitel zur Fehlerbehebung des Handbuchs.</translation>
    </message>
    <message>
        <source>%1 is not a RUVIZIZ collection: the column(s) %2 are missing. Nothing in it has been changed.</source>
        <translation>%1 ist keine RUVIZIZ-Sammlung: Die Spalte(n) %2 fehlen. Darin wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The collection %1 is write-protected. Make the file writable (for example with chmod u+w) and try again. Nothing has been changed.</source>
        <translation>Die Sammlung %1 ist schreibgeschützt. Machen Sie die Datei beschreibbar (zum Beispiel mit chmod u+w) und versuchen Sie es erneut. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>This collection is from an older version of RUVIZIZ; start RUVIZIZ once to upgrade it (a backup is written first).</source>
        <translation>Diese Sammlung stammt aus einer älteren Version von RUVIZIZ; starten Sie RUVIZIZ einmal, um sie zu aktualisieren (zuvor wird eine Sicherung geschrieben).</translation>
    </message>
</context>
<context>
    <name>CheckedWriteDevice</name>
    <message>
        <source>the data could not all be written</source>
        <translation>die Daten konnten nicht vollständig geschrieben werden</translation>
    </message>
</context>
<context>
    <name>CollectionBackup</name>
    <message>
        <source>There is not enough free space on the disk for an automatic backup of the collection in %1: it needs about %2, and %3 are free. Free some space on that disk, or go on without a backup.</source>
        <translation>Auf dem Datenträger ist nicht genug freier Platz für eine automatische Sicherung der Sammlung in %1: Sie braucht etwa %2, und %3 sind frei. Schaffen Sie auf diesem Datenträger Platz oder fahren Sie ohne Sicherung fort.</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the copy did not match the collection</source>
        <translation>die Kopie stimmte nicht mit der Sammlung überein</translation>
    </message>
</context>
<context>
    <name>CollectionCheck</name>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>the file is in use by another program and cannot be checked now</source>
        <translation>die Datei wird von einem anderen Programm verwendet und kann jetzt nicht geprüft werden</translation>
    </message>
</context>
<context>
    <name>CollectionPictures</name>
    <message>
        <source>The picture %1 could not be read: %2.</source>
        <translation>Das Bild %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>the file is too large for a picture</source>
        <translation>die Datei ist für ein Bild zu groß</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The pasted picture could not be stored as PNG.</source>
        <translation>Das eingefügte Bild konnte nicht als PNG gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>CollectionRestore</name>
    <message>
        <source>%1 cannot replace your collection: %2. Nothing has been changed.</source>
        <translation>%1 kann Ihre Sammlung nicht ersetzen: %2. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>it is not a RUVIZIZ collection</source>
        <translation>sie ist keine RUVIZIZ-Sammlung</translation>
    </message>
    <message>
        <source> (the table(s) %1 are missing)</source>
        <translation> (die Tabelle(n) %1 fehlen)</translation>
    </message>
    <message>
        <source> (the column(s) %1 are missing)</source>
        <translation> (die Spalte(n) %1 fehlen)</translation>
    </message>
    <message>
        <source>it is damaged (the database check reports: %1)</source>
        <translation>sie ist beschädigt (die Datenbankprüfung meldet: %1)</translation>
    </message>
    <message>
        <source>it was written by a newer version of RUVIZIZ</source>
        <translation>sie wurde von einer neueren Version von RUVIZIZ geschrieben</translation>
    </message>
    <message>
        <source>it is the collection itself</source>
        <translation>sie ist die Sammlung selbst</translation>
    </message>
</context>
<context>
    <name>Compactor</name>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>The collection %1 is damaged (the database check reports: %2). It has been left exactly as it was. Keep a copy of it and see &quot;A damaged collection&quot; in the manual&apos;s troubleshooting chapter.</source>
        <translation>Die Sammlung %1 ist beschädigt (die Datenbankprüfung meldet: %2). Sie wurde genau so belassen, wie sie war. Bewahren Sie eine Kopie davon auf und lesen Sie „Eine beschädigte Sammlung“ im Kapitel zur Fehlerbehebung des Handbuchs.</translation>
    </message>
    <message>
        <source>The compacted copy of the database is incomplete.</source>
        <translation>Die komprimierte Kopie der Datenbank ist unvollständig.</translation>
    </message>
    <message>
        <source>The folder %1 is read-only. RUVIZIZ compacts the collection in its own folder at every start and needs to write there.</source>
        <translation>Der Ordner %1 ist schreibgeschützt. RUVIZIZ komprimiert die Sammlung bei jedem Start in ihrem eigenen Ordner und muss dort schreiben können.</translation>
    </message>
    <message>
        <source>The collection %1 is write-protected. RUVIZIZ stores every change in it and compacts it at every start; make the file writable (for example with chmod u+w) and start RUVIZIZ again.</source>
        <translation>Die Sammlung %1 ist schreibgeschützt. RUVIZIZ speichert jede Änderung darin und komprimiert sie bei jedem Start; machen Sie die Datei beschreibbar (zum Beispiel mit chmod u+w) und starten Sie RUVIZIZ erneut.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot set the permissions of %1: %2</source>
        <translation>Die Berechtigungen von %1 können nicht gesetzt werden: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
</context>
<context>
    <name>CsvChunkReader</name>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>CsvFileScan</name>
    <message>
        <source>The file %1 cannot be imported: %2. Nothing was imported.</source>
        <translation>Die Datei %1 kann nicht importiert werden: %2. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>line %1 holds a NUL byte, which no text in UTF-8 or Windows-1252 holds (is it UTF-16 without a byte order mark?). Save it as UTF-8 and import it again</source>
        <translation>Zeile %1 enthält ein NUL-Byte, das in keinem Text in UTF-8 oder Windows-1252 vorkommt (ist sie UTF-16 ohne Byte-Order-Mark?). Speichern Sie sie als UTF-8 und importieren Sie sie erneut</translation>
    </message>
    <message>
        <source>it is UTF-8 text, but line %1 holds a byte that is not UTF-8 (a file mixing two encodings would import wrong letters). Correct that line, or save the whole file as UTF-8, and import it again</source>
        <translation>sie ist UTF-8-Text, aber Zeile %1 enthält ein Byte, das kein UTF-8 ist (eine Datei mit zwei gemischten Kodierungen würde falsche Buchstaben importieren). Korrigieren Sie diese Zeile oder speichern Sie die ganze Datei als UTF-8 und importieren Sie sie erneut</translation>
    </message>
    <message>
        <source>it is UTF-16 (%1), but line %2 holds a broken character. Save it as UTF-8 and import it again</source>
        <translation>sie ist UTF-16 (%1), aber Zeile %2 enthält ein defektes Zeichen. Speichern Sie sie als UTF-8 und importieren Sie sie erneut</translation>
    </message>
    <message>
        <source>big-endian</source>
        <translation>Big-Endian</translation>
    </message>
    <message>
        <source>little-endian</source>
        <translation>Little-Endian</translation>
    </message>
    <message>
        <source>it is UTF-32, which the import does not read. Save it as UTF-8 and import it again</source>
        <translation>sie ist UTF-32, was der Import nicht liest. Speichern Sie sie als UTF-8 und importieren Sie sie erneut</translation>
    </message>
</context>
<context>
    <name>CsvRecordParser</name>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Line %1: a quote is out of place. In a CSV file a field with quotes is itself quoted and its quotes are doubled.</source>
        <translation>Zeile %1: Ein Anführungszeichen steht an falscher Stelle. In einer CSV-Datei steht ein Feld mit Anführungszeichen selbst in Anführungszeichen, und seine Anführungszeichen sind verdoppelt.</translation>
    </message>
    <message>
        <source>Line %1: a quoted field is not closed before the end of the file.</source>
        <translation>Zeile %1: Ein Feld in Anführungszeichen wird vor dem Ende der Datei nicht geschlossen.</translation>
    </message>
</context>
<context>
    <name>CsvSource</name>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>UTF-8 with a byte order mark</source>
        <translation>UTF-8 mit Byte-Order-Mark</translation>
    </message>
    <message>
        <source>UTF-16 little-endian</source>
        <translation>UTF-16 Little-Endian</translation>
    </message>
    <message>
        <source>UTF-16 big-endian</source>
        <translation>UTF-16 Big-Endian</translation>
    </message>
</context>
<context>
    <name>Currency</name>
    <message>
        <source>Type a currency symbol, for example $, € or CHF.</source>
        <translation>Geben Sie ein Währungssymbol ein, zum Beispiel $, € oder CHF.</translation>
    </message>
    <message>
        <source>A currency symbol has at most %1 characters.</source>
        <translation>Ein Währungssymbol hat höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>A currency symbol cannot begin or end with a blank; choose &quot;with a space&quot; for room between it and the amount.</source>
        <translation>Ein Währungssymbol kann nicht mit einem Leerzeichen beginnen oder enden; wählen Sie „mit Leerzeichen“ für Abstand zwischen ihm und dem Betrag.</translation>
    </message>
    <message>
        <source>A currency symbol cannot hold control characters.</source>
        <translation>Ein Währungssymbol kann keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>A currency symbol cannot hold digits or the characters . , - ( ) &quot; ;</source>
        <translation>Ein Währungssymbol kann keine Ziffern und keines der Zeichen . , - ( ) &quot; ; enthalten</translation>
    </message>
</context>
<context>
    <name>DetailCardTypes</name>
    <message>
        <source>&quot;%1&quot; cannot be renamed or deleted: the program recognises %2 cards by this type and shows their %2 details with it.</source>
        <translation>„%1“ kann nicht umbenannt oder gelöscht werden: Das Programm erkennt an diesem Typ Karten der Art %2 und zeigt damit ihre Angaben zu %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed to &quot;%2&quot;: the program recognises %3 cards by that type, so the cards of type &quot;%1&quot; would be shown with %3 details they do not have.</source>
        <translation>„%1“ kann nicht in „%2“ umbenannt werden: Das Programm erkennt an diesem Typ Karten der Art %3, daher würden die Karten des Typs „%1“ mit Angaben zu %3 gezeigt, die sie nicht haben.</translation>
    </message>
</context>
<context>
    <name>EntryFilter</name>
    <message>
        <source>Only the first %1 of %2 characters are shown. The text is kept as it is stored and cannot be edited here.</source>
        <translation>Nur die ersten %1 von %2 Zeichen werden gezeigt. Der Text bleibt so, wie er gespeichert ist, und kann hier nicht bearbeitet werden.</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Location: %1%2</source>
        <translation>Ort: %1%2</translation>
    </message>
    <message>
        <source>Unable to open database.  Reason: </source>
        <translation>Die Datenbank kann nicht geöffnet werden.  Grund: </translation>
    </message>
    <message>
        <source>ERR: %1</source>
        <translation>FEHLER: %1</translation>
    </message>
</context>
<context>
    <name>FieldDefinitions</name>
    <message>
        <source>Card Name</source>
        <translation>Kartenname</translation>
    </message>
    <message>
        <source>Card Type</source>
        <translation>Kartentyp</translation>
    </message>
    <message>
        <source>Card Rarity</source>
        <translation>Seltenheit</translation>
    </message>
    <message>
        <source>Card Set</source>
        <translation>Edition</translation>
    </message>
    <message>
        <source>Border Type</source>
        <translation>Randart</translation>
    </message>
    <message>
        <source>Card Value</source>
        <translation>Kartenwert</translation>
    </message>
    <message>
        <source>Number Owned</source>
        <translation>Anzahl im Besitz</translation>
    </message>
    <message>
        <source>Card Icon</source>
        <translation>Kartensymbol</translation>
    </message>
    <message>
        <source>Related Points</source>
        <translation>Punktwert</translation>
    </message>
    <message>
        <source>Card Notes</source>
        <translation>Kartennotizen</translation>
    </message>
    <message>
        <source>Related Affiliation</source>
        <translation>Zugehörigkeit der Karte</translation>
    </message>
    <message>
        <source>The values on this screen reflect their respected field widths on the main card list grid.  Increasing the number increases the initial width of that type of field on the card list grid.</source>
        <translation>Die Werte in diesem Fenster geben die jeweiligen Feldbreiten in der Tabelle der Kartenliste an.  Eine höhere Zahl vergrößert die anfängliche Breite dieser Feldart in der Tabelle der Kartenliste.</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>Kein aktueller Datensatz.</translation>
    </message>
</context>
<context>
    <name>GridFieldCatalogue</name>
    <message>
        <source>Card Name</source>
        <translation>Kartenname</translation>
    </message>
    <message>
        <source>CardName</source>
        <translation>Kartenname</translation>
    </message>
    <message>
        <source>Card Type</source>
        <translation>Kartentyp</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Rarity</source>
        <translation>Seltenheit</translation>
    </message>
    <message>
        <source>Card Set %1</source>
        <translation>Edition %1</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Edition %1</translation>
    </message>
    <message>
        <source>Border Type %1</source>
        <translation>Randart %1</translation>
    </message>
    <message>
        <source>Border %1</source>
        <translation>Rand %1</translation>
    </message>
    <message>
        <source>Card Value %1</source>
        <translation>Kartenwert %1</translation>
    </message>
    <message>
        <source>Value %1</source>
        <translation>Wert %1</translation>
    </message>
    <message>
        <source>Owned %1</source>
        <translation>Besitz %1</translation>
    </message>
    <message>
        <source>Icon %1</source>
        <translation>Symbol %1</translation>
    </message>
    <message>
        <source>Related Points</source>
        <translation>Punktwert</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Card Notes</source>
        <translation>Kartennotizen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Related Affiliation</source>
        <translation>Zugehörigkeit der Karte</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Zugehörigkeit</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Edition</translation>
    </message>
</context>
<context>
    <name>ImportCardWriter</name>
    <message>
        <source>No current record.</source>
        <translation>Kein aktueller Datensatz.</translation>
    </message>
</context>
<context>
    <name>ImportEntries</name>
    <message>
        <source>%1 entry</source>
        <translation>Eintrag in %1</translation>
    </message>
    <message>
        <source>set</source>
        <translation>Edition</translation>
    </message>
</context>
<context>
    <name>ImportMapping</name>
    <message>
        <source>The import mapping is not valid: %1.</source>
        <translation>Die Importzuordnung ist ungültig: %1.</translation>
    </message>
    <message>
        <source>&quot;missing&quot; is &quot;add&quot; or &quot;n/a&quot;</source>
        <translation>&quot;missing&quot; ist &quot;add&quot; oder &quot;n/a&quot;</translation>
    </message>
    <message>
        <source>&quot;columns&quot; must be a list of field names</source>
        <translation>&quot;columns&quot; muss eine Liste von Feldnamen sein</translation>
    </message>
    <message>
        <source>&quot;columns&quot; must hold field names</source>
        <translation>&quot;columns&quot; muss Feldnamen enthalten</translation>
    </message>
    <message>
        <source>there is no card field &apos;%1&apos;</source>
        <translation>es gibt kein Kartenfeld &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&quot;existing&quot; is &quot;skip&quot; or &quot;update&quot;</source>
        <translation>&quot;existing&quot; ist &quot;skip&quot; oder &quot;update&quot;</translation>
    </message>
</context>
<context>
    <name>ImportRowChecker</name>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>%1: %2 characters, more than the %3 allowed</source>
        <translation>%1: %2 Zeichen, mehr als die erlaubten %3</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is out of range: it must be %3</source>
        <translation>%1 &apos;%2&apos; liegt außerhalb des Bereichs: Erlaubt ist %3</translation>
    </message>
    <message>
        <source>already in the collection</source>
        <translation>bereits in der Sammlung</translation>
    </message>
    <message>
        <source>the card name is missing</source>
        <translation>der Kartenname fehlt</translation>
    </message>
    <message>
        <source>the card name</source>
        <translation>der Kartenname</translation>
    </message>
    <message>
        <source>fields of another card type are left out for a card of type &apos;%1&apos;</source>
        <translation>Felder eines anderen Kartentyps werden bei einer Karte des Typs &apos;%1&apos; weggelassen</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not an amount</source>
        <translation>%1 &apos;%2&apos; ist kein Betrag</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a number</source>
        <translation>%1 &apos;%2&apos; ist keine Zahl</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; is below 0</source>
        <translation>Anzahl &apos;%1&apos; ist kleiner als 0</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; does not exist: N/A is stored</source>
        <translation>%1 &apos;%2&apos; existiert nicht: N/A wird gespeichert</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; will be added</source>
        <translation>%1 &apos;%2&apos; wird hinzugefügt</translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <source>%1 row</source>
        <translation>%1 Zeile</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>lines %1</source>
        <translation>Zeilen %1</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>its %1 details removed</source>
        <translation>Angaben zu %1 entfernt</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>line %1 &apos;%2&apos;: %3</source>
        <translation>Zeile %1 &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>Import cancelled: nothing was imported.</source>
        <translation>Import abgebrochen: Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Nothing was imported: not in their lists: %1</source>
        <translation>Es wurde nichts importiert: nicht in ihren Listen: %1</translation>
    </message>
    <message>
        <source>%1 added, %2 updated</source>
        <translation>%1 hinzugefügt, %2 aktualisiert</translation>
    </message>
    <message>
        <source>, %1 unchanged</source>
        <translation>, %1 unverändert</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, %1 übersprungen</translation>
    </message>
    <message>
        <source>and %1 other reasons</source>
        <translation>und %1 weitere Gründe</translation>
    </message>
    <message>
        <source> (dry run: nothing was stored)</source>
        <translation> (Probelauf: Es wurde nichts gespeichert)</translation>
    </message>
    <message>
        <source>%1 card changed type: %2</source>
        <translation>%1 Karte hat den Typ gewechselt: %2</translation>
    </message>
    <message>
        <source>%1 cards changed type: %2</source>
        <translation>%1 Karten haben den Typ gewechselt: %2</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; in %3</source>
        <translation>%1 &apos;%2&apos; in %3</translation>
    </message>
    <message>
        <source>N/A stored for %1 value not in their lists: %2</source>
        <translation>N/A gespeichert für %1 Wert, der nicht in seiner Liste steht: %2</translation>
    </message>
    <message>
        <source>N/A stored for %1 values not in their lists: %2</source>
        <translation>N/A gespeichert für %1 Werte, die nicht in ihren Listen stehen: %2</translation>
    </message>
    <message>
        <source>and %1 more updated cards</source>
        <translation>und %1 weitere aktualisierte Karten</translation>
    </message>
    <message>
        <source>Not imported (no card field chosen): %1</source>
        <translation>Nicht importiert (kein Kartenfeld gewählt): %1</translation>
    </message>
</context>
<context>
    <name>InstanceLock</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The collection is in use by another program or another copy of RUVIZIZ.</source>
        <translation>Die Sammlung wird von einem anderen Programm oder einer anderen Instanz von RUVIZIZ verwendet.</translation>
    </message>
</context>
<context>
    <name>JournalRecovery</name>
    <message>
        <source>Cannot keep a copy of %1.</source>
        <translation>Von %1 kann keine Kopie aufbewahrt werden.</translation>
    </message>
    <message>
        <source>%1 had an unfinished change beside it (%2), and playing it back gave a damaged collection (%3): the change does not belong to this file. %1 has been put back exactly as it was before, and the unfinished change moved aside to %4; nothing else was changed. A copy of the collection as it was is kept at %5. If the collection is not as you expect, see &quot;A damaged collection&quot; in the manual&apos;s troubleshooting chapter.</source>
        <translation>Neben %1 lag eine unvollendete Änderung (%2), und ihr Nachspielen ergab eine beschädigte Sammlung (%3): Die Änderung gehört nicht zu dieser Datei. %1 wurde genau so wiederhergestellt, wie sie vorher war, und die unvollendete Änderung nach %4 verschoben; sonst wurde nichts geändert. Eine Kopie der Sammlung im vorherigen Zustand liegt unter %5. Wenn die Sammlung nicht so ist, wie Sie es erwarten, lesen Sie „Eine beschädigte Sammlung“ im Kapitel zur Fehlerbehebung des Handbuchs.</translation>
    </message>
    <message>
        <source>Cannot put back %1.</source>
        <translation>%1 kann nicht zurückgelegt werden.</translation>
    </message>
    <message>
        <source>%1 had an unfinished change beside it (%2) that was made on another collection: it was not played back, and %1 was not changed. The unfinished change was moved aside to %3. If it belongs to a collection of yours, put it back beside that collection under its old name before you open it.</source>
        <translation>Neben %1 lag eine unvollendete Änderung (%2), die an einer anderen Sammlung vorgenommen wurde: Sie wurde nicht eingespielt, und %1 wurde nicht verändert. Die unvollendete Änderung wurde nach %3 beiseitegelegt. Gehört sie zu einer Ihrer Sammlungen, legen Sie sie unter ihrem alten Namen wieder neben diese Sammlung, bevor Sie sie öffnen.</translation>
    </message>
</context>
<context>
    <name>LookupCatalogue</name>
    <message>
        <source>Affiliations</source>
        <translation>Zugehörigkeiten</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Zugehörigkeit</translation>
    </message>
    <message>
        <source>Border Types</source>
        <translation>Randarten</translation>
    </message>
    <message>
        <source>Card Types</source>
        <translation>Kartentypen</translation>
    </message>
    <message>
        <source>Card Type</source>
        <translation>Kartentyp</translation>
    </message>
    <message>
        <source>Command Ability</source>
        <translation>Kommandofähigkeit</translation>
    </message>
    <message>
        <source>Mission Icon</source>
        <translation>Missionssymbol</translation>
    </message>
    <message>
        <source>Personnel Classification</source>
        <translation>Personalklassifizierung</translation>
    </message>
    <message>
        <source>Rarity</source>
        <translation>Seltenheit</translation>
    </message>
    <message>
        <source>Ship Classification</source>
        <translation>Schiffsklasse</translation>
    </message>
    <message>
        <source>Ship Equipment</source>
        <translation>Schiffsausrüstung</translation>
    </message>
    <message>
        <source>Personnel Skills</source>
        <translation>Personalfähigkeiten</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Fähigkeiten</translation>
    </message>
    <message>
        <source>Special Icons</source>
        <translation>Sondersymbole</translation>
    </message>
    <message>
        <source>Uniqueness</source>
        <translation>Einzigartigkeit</translation>
    </message>
</context>
<context>
    <name>LookupListStore</name>
    <message>
        <source>new %1 entry “%2”</source>
        <translation>neuer Eintrag in %1 „%2“</translation>
    </message>
    <message>
        <source>rename of %1 entry “%2” to “%3”</source>
        <translation>Umbenennung des Eintrags in %1 „%2“ in „%3“</translation>
    </message>
    <message>
        <source>delete of %1 entry “%2”</source>
        <translation>Löschen des Eintrags in %1 „%2“</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message>
        <source>An amount in the collection (%1) is too large for this report. Correct it in the card editor and run the report again.</source>
        <translation>Ein Betrag in der Sammlung (%1) ist für diesen Bericht zu groß. Korrigieren Sie ihn im Karteneditor und erstellen Sie den Bericht erneut.</translation>
    </message>
    <message>
        <source>a total beyond %1</source>
        <translation>eine Summe über %1</translation>
    </message>
</context>
<context>
    <name>OptionStore</name>
    <message>
        <source>No current record.</source>
        <translation>Kein aktueller Datensatz.</translation>
    </message>
</context>
<context>
    <name>PictureArchive</name>
    <message>
        <source>%1 cannot replace your collection: %2. Nothing has been changed.</source>
        <translation>%1 kann Ihre Sammlung nicht ersetzen: %2. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>the picture %1 could not be read</source>
        <translation>das Bild %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>it cannot be read as a backup archive (%1)</source>
        <translation>sie kann nicht als Sicherungsarchiv gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>it holds too many files</source>
        <translation>sie enthält zu viele Dateien</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>sie ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>it holds no collection (%1)</source>
        <translation>sie enthält keine Sammlung (%1)</translation>
    </message>
    <message>
        <source>it holds a link or a special file (%1)</source>
        <translation>sie enthält eine Verknüpfung oder eine Spezialdatei (%1)</translation>
    </message>
    <message>
        <source>it holds a file that is not part of a collection (%1)</source>
        <translation>sie enthält eine Datei, die nicht zu einer Sammlung gehört (%1)</translation>
    </message>
    <message>
        <source>it holds %1 twice</source>
        <translation>sie enthält %1 doppelt</translation>
    </message>
    <message>
        <source>%1 cannot be unpacked: %2</source>
        <translation>%1 kann nicht entpackt werden: %2</translation>
    </message>
    <message>
        <source>%1 is larger than a collection&apos;s file can be</source>
        <translation>%1 ist größer, als eine Datei einer Sammlung sein kann</translation>
    </message>
</context>
<context>
    <name>PictureGathering</name>
    <message>
        <source>1 picture was gathered into the pictures folder.</source>
        <translation>1 Bild wurde im Bilderordner gesammelt.</translation>
    </message>
    <message>
        <source>%1 pictures were gathered into the pictures folder.</source>
        <translation>%1 Bilder wurden im Bilderordner gesammelt.</translation>
    </message>
    <message>
        <source>%1 picture file(s) were not found and stay as they are:</source>
        <translation>%1 Bilddatei(en) wurden nicht gefunden und bleiben, wie sie sind:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>gathering of %L1 picture(s)</source>
        <translation>Übernahme von %L1 Bild(ern)</translation>
    </message>
</context>
<context>
    <name>QuickAmount</name>
    <message>
        <source>&quot;%1&quot; is out of range. Type %2.</source>
        <translation>„%1“ liegt außerhalb des Bereichs. Geben Sie %2 ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. Type the value of one copy with at most one decimal point, for example 1.50.</source>
        <translation>„%1“ ist keine Zahl. Geben Sie den Wert eines Exemplars mit höchstens einem Dezimalpunkt ein, zum Beispiel 1.50.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. Type the number of copies owned, for example 3.</source>
        <translation>„%1“ ist keine Zahl. Geben Sie die Anzahl der Exemplare im Besitz ein, zum Beispiel 3.</translation>
    </message>
</context>
<context>
    <name>QuickEntryMode</name>
    <message>
        <source>VELOR Quick Inventory</source>
        <translation>VELOR-Schnellerfassung</translation>
    </message>
    <message>
        <source>RUVIZiz Quick Price Entry</source>
        <translation>RUVIZiz-Schnellerfassung der Preise</translation>
    </message>
</context>
<context>
    <name>QuickEntryRun</name>
    <message>
        <source>quick prices of set “%1”</source>
        <translation>Schnellerfassung der Preise der Edition „%1“</translation>
    </message>
    <message>
        <source>quick inventory of set “%1”</source>
        <translation>Schnellerfassung der Edition „%1“</translation>
    </message>
</context>
<context>
    <name>ReloadRules</name>
    <message>
        <source>Stored &apos;%1&apos; — press F5 to show it; Options &gt; Manual Cardlist Refresh turns this off</source>
        <translation>&apos;%1&apos; gespeichert — drücken Sie F5, um sie zu zeigen; Optionen &gt; Kartenliste manuell aktualisieren schaltet dies aus</translation>
    </message>
    <message>
        <source>A card was stored — press F5 to show it; Options &gt; Manual Cardlist Refresh turns this off</source>
        <translation>Eine Karte wurde gespeichert — drücken Sie F5, um sie zu zeigen; Optionen &gt; Kartenliste manuell aktualisieren schaltet dies aus</translation>
    </message>
    <message>
        <source>The card was deleted — press F5 to show it; Options &gt; Manual Cardlist Refresh turns this off</source>
        <translation>Die Karte wurde gelöscht — drücken Sie F5, um dies zu zeigen; Optionen &gt; Kartenliste manuell aktualisieren schaltet dies aus</translation>
    </message>
    <message>
        <source>The card list does not show the latest changes yet — press F5 to show them; Options &gt; Manual Cardlist Refresh turns this off</source>
        <translation>Die Kartenliste zeigt die letzten Änderungen noch nicht — drücken Sie F5, um sie zu zeigen; Optionen &gt; Kartenliste manuell aktualisieren schaltet dies aus</translation>
    </message>
</context>
<context>
    <name>ReportDataSource</name>
    <message>
        <source>Item not found in this collection: %1</source>
        <translation>Element in dieser Sammlung nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>ReportLayout</name>
    <message>
        <source># Owned</source>
        <translation># Besitz</translation>
    </message>
    <message>
        <source>A breakdown of the total value for each VELOR card with totals.</source>
        <translation>Eine Aufschlüsselung des Gesamtwerts jeder VELOR-Karte mit Summen.</translation>
    </message>
    <message>
        <source>A report cards matching skills entered.</source>
        <translation>Ein Bericht der Karten, die den eingegebenen Fähigkeiten entsprechen.</translation>
    </message>
    <message>
        <source>A report of the complete inventory of VELOR cards owned.</source>
        <translation>Ein Bericht über den gesamten Bestand an VELOR-Karten.</translation>
    </message>
    <message>
        <source>A single-set inventory of VELOR cards owned.</source>
        <translation>Der Bestand an VELOR-Karten einer einzelnen Edition.</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Zugehörigkeit</translation>
    </message>
    <message>
        <source>Affiliations</source>
        <translation>Zugehörigkeiten</translation>
    </message>
    <message>
        <source>All cards that can go:</source>
        <translation>Alle Karten, die gehen können:</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Can Go</source>
        <translation>Kann gehen</translation>
    </message>
    <message>
        <source>Card Name</source>
        <translation>Kartenname</translation>
    </message>
    <message>
        <source>Card Set</source>
        <translation>Edition</translation>
    </message>
    <message>
        <source>Cards Needed Report  - RUVIZIZ</source>
        <translation>Bericht fehlende Karten  - RUVIZIZ</translation>
    </message>
    <message>
        <source>Cards missing in all sets:</source>
        <translation>Fehlende Karten in allen Editionen:</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Label3</source>
        <translation>Label3</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Fehlt</translation>
    </message>
    <message>
        <source>Missing in this set:</source>
        <translation>Fehlend in dieser Edition:</translation>
    </message>
    <message>
        <source>No cards of this set are recorded yet.</source>
        <translation>Für diese Edition sind noch keine Karten erfasst.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Number Of Cards Needed:</source>
        <translation>Anzahl benötigter Karten:</translation>
    </message>
    <message>
        <source>Owned</source>
        <translation>Besitz</translation>
    </message>
    <message>
        <source>Page %p of %P</source>
        <translation>Seite %p von %P</translation>
    </message>
    <message>
        <source>RUVIZIZ - Tessaly Entertainment</source>
        <translation>RUVIZIZ - Tessaly Entertainment</translation>
    </message>
    <message>
        <source>Rarity</source>
        <translation>Seltenheit</translation>
    </message>
    <message>
        <source>Report Date: %D</source>
        <translation>Berichtsdatum: %D</translation>
    </message>
    <message>
        <source>Skills Match Report</source>
        <translation>Bericht Fähigkeiten</translation>
    </message>
    <message>
        <source>The cards of this set by name. A ticked box is a card you own in this set, Owned the copies of this set you have; tick the other boxes as you find the cards.</source>
        <translation>Die Karten dieser Edition nach Namen. Ein angekreuztes Kästchen ist eine Karte, die Sie in dieser Edition besitzen, Besitz die Exemplare dieser Edition; kreuzen Sie die anderen Kästchen an, sobald Sie die Karten finden.</translation>
    </message>
    <message>
        <source>The cards owned fewer times than wanted, by card set, with how many are missing.</source>
        <translation>Die Karten, die seltener vorhanden sind als gewünscht, nach Edition, mit der Anzahl der fehlenden.</translation>
    </message>
    <message>
        <source>The cards owned more times than kept, with how many can go and what they are worth.</source>
        <translation>Die Karten, die öfter vorhanden sind als behalten werden, mit der Anzahl, die gehen kann, und ihrem Wert.</translation>
    </message>
    <message>
        <source>Their Value</source>
        <translation>Ihr Wert</translation>
    </message>
    <message>
        <source>Total Different Cards:</source>
        <translation>Verschiedene Karten insgesamt:</translation>
    </message>
    <message>
        <source>Total Owned Value</source>
        <translation>Gesamtwert im Besitz</translation>
    </message>
    <message>
        <source>Total Value:</source>
        <translation>Gesamtwert:</translation>
    </message>
    <message>
        <source>Total of all cards owned shown in this report:</source>
        <translation>Summe aller Karten im Besitz in diesem Bericht:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>VELOR Binder Checklist</source>
        <translation>VELOR-Ordner-Checkliste</translation>
    </message>
    <message>
        <source>VELOR Cards Needed Report</source>
        <translation>VELOR-Bericht fehlende Karten</translation>
    </message>
    <message>
        <source>VELOR Inventory By Set</source>
        <translation>VELOR-Bestand nach Edition</translation>
    </message>
    <message>
        <source>VELOR Inventory Report</source>
        <translation>VELOR-Bestandsbericht</translation>
    </message>
    <message>
        <source>VELOR Price Detail</source>
        <translation>VELOR-Preisdetails</translation>
    </message>
    <message>
        <source>VELOR Price Detail Report</source>
        <translation>VELOR-Preisdetailbericht</translation>
    </message>
    <message>
        <source>VELOR Single Set Inventory Report</source>
        <translation>VELOR-Bestandsbericht einer Edition</translation>
    </message>
    <message>
        <source>VELOR Skills Match Report</source>
        <translation>VELOR-Bericht Fähigkeiten</translation>
    </message>
    <message>
        <source>VELOR Trade List</source>
        <translation>VELOR-Tauschliste</translation>
    </message>
    <message>
        <source>VELOR Want List</source>
        <translation>VELOR-Wunschliste</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>Gewünscht</translation>
    </message>
    <message>
        <source>Where no more than 1 cards are owned.</source>
        <translation>Wo nicht mehr als 1 Karte vorhanden ist.</translation>
    </message>
</context>
<context>
    <name>ReportPageStore</name>
    <message>
        <source>The pages of the report could not be kept in a temporary file in %1.</source>
        <translation>Die Seiten des Berichts konnten nicht in einer temporären Datei in %1 aufbewahrt werden.</translation>
    </message>
</context>
<context>
    <name>ReportPaginator</name>
    <message>
        <source>Item not found in this collection: %1</source>
        <translation>Element in dieser Sammlung nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>ReportPdfWriter</name>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>ReportRequest</name>
    <message>
        <source>Where no more than %1 card(s) are owned.</source>
        <translation>Wo nicht mehr als %1 Karte(n) vorhanden sind.</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>The database was written by a newer version of RUVIZIZ than this one.</source>
        <translation>Die Datenbank wurde von einer neueren Version von RUVIZIZ als dieser geschrieben.</translation>
    </message>
    <message>
        <source>%1 is not a RUVIZIZ collection: the table(s) %2 are missing. Nothing in it has been changed.</source>
        <translation>%1 ist keine RUVIZIZ-Sammlung: Die Tabelle(n) %2 fehlen. Darin wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 is not a RUVIZIZ collection: the column(s) %2 are missing. Nothing in it has been changed.</source>
        <translation>%1 ist keine RUVIZIZ-Sammlung: Die Spalte(n) %2 fehlen. Darin wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>SetPictureStore</name>
    <message>
        <source>picture of set “%1”</source>
        <translation>Bild der Edition „%1“</translation>
    </message>
</context>
<context>
    <name>SetsOverview</name>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
</context>
<context>
    <name>SetsOverviewModel</name>
    <message>
        <source>Card Set</source>
        <translation>Edition</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>Erschienen</translation>
    </message>
    <message>
        <source>Cards in Set</source>
        <translation>Karten der Edition</translation>
    </message>
    <message>
        <source>Owned</source>
        <translation>Besitz</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Vollständig</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Exemplare</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>SkillMatchQuery</name>
    <message>
        <source>PERSONNEL SKILLS</source>
        <translation>PERSONALFÄHIGKEITEN</translation>
    </message>
</context>
<context>
    <name>SortOrder</name>
    <message>
        <source>Name Only</source>
        <translation>Nur Name</translation>
    </message>
    <message>
        <source>Type Only</source>
        <translation>Nur Typ</translation>
    </message>
    <message>
        <source>Sets-&gt;Name</source>
        <translation>Editionen-&gt;Name</translation>
    </message>
    <message>
        <source>Sets-&gt;Type</source>
        <translation>Editionen-&gt;Typ</translation>
    </message>
    <message>
        <source>Type-&gt;Sets</source>
        <translation>Typ-&gt;Editionen</translation>
    </message>
    <message>
        <source>No sort order starts with this column</source>
        <translation>Keine Sortierung beginnt mit dieser Spalte</translation>
    </message>
    <message>
        <source>Click to sort the list by %1</source>
        <translation>Klicken, um die Liste nach %1 zu sortieren</translation>
    </message>
</context>
<context>
    <name>StartupSequence</name>
    <message>
        <source>Please locate this database file and move it to the application directory or reinstall the program.</source>
        <translation>Bitte suchen Sie diese Datenbankdatei und verschieben Sie sie in das Programmverzeichnis, oder installieren Sie das Programm neu.</translation>
    </message>
    <message>
        <source>The database KR_VELOR.mdb is in use by another program or another copy of RUVIZIZ. Close it and start RUVIZIZ again.</source>
        <translation>Die Datenbank KR_VELOR.mdb wird von einem anderen Programm oder einer anderen Instanz von RUVIZIZ verwendet. Schließen Sie diese und starten Sie RUVIZIZ erneut.</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>The database KR_VELOR.mdb could not be located in the installed application directory.</source>
        <translation>Die Datenbank KR_VELOR.mdb wurde im Installationsverzeichnis des Programms nicht gefunden.</translation>
    </message>
    <message>
        <source>The database file KR_VELOR.mdw could not be located in the installed application directory.</source>
        <translation>Die Datenbankdatei KR_VELOR.mdw wurde im Installationsverzeichnis des Programms nicht gefunden.</translation>
    </message>
    <message>
        <source>DB Open Error</source>
        <translation>Fehler beim Öffnen der Datenbank</translation>
    </message>
    <message>
        <source>Please locate this file and move it to the application directory. If it is lost, your collection in KR_VELOR.mdb is still there: make a new account file for it with this command and start the program again:</source>
        <translation>Bitte suchen Sie diese Datei und verschieben Sie sie in das Programmverzeichnis. Ist sie verloren, ist Ihre Sammlung in KR_VELOR.mdb noch vorhanden: Legen Sie mit diesem Befehl eine neue Kontodatei für sie an und starten Sie das Programm erneut:</translation>
    </message>
    <message>
        <source>The collection was not upgraded, and RUVIZIZ cannot work on a collection of an older version. Start RUVIZIZ again to upgrade it.</source>
        <translation>Die Sammlung wurde nicht aktualisiert, und RUVIZIZ kann nicht mit einer Sammlung einer älteren Version arbeiten. Starten Sie RUVIZIZ erneut, um sie zu aktualisieren.</translation>
    </message>
    <message>
        <source>This collection is from an older version of RUVIZIZ and must be upgraded before RUVIZIZ can use it. Upgrade it now without a backup? No ends RUVIZIZ and leaves the collection as it was.</source>
        <translation>Diese Sammlung stammt aus einer älteren Version von RUVIZIZ und muss aktualisiert werden, bevor RUVIZIZ sie verwenden kann. Jetzt ohne Sicherung aktualisieren? Nein beendet RUVIZIZ und lässt die Sammlung, wie sie war.</translation>
    </message>
</context>
<context>
    <name>UserFileWriter</name>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 has the name of one of a collection&apos;s own files. Choose another name; a file of that name is never written.</source>
        <translation>%1 trägt den Namen einer der eigenen Dateien einer Sammlung. Wählen Sie einen anderen Namen; eine Datei mit diesem Namen wird nie geschrieben.</translation>
    </message>
    <message>
        <source>%1 is in the folder of a collection that is in use by another program or another copy of RUVIZIZ. Choose another folder.</source>
        <translation>%1 liegt im Ordner einer Sammlung, die von einem anderen Programm oder einer anderen Instanz von RUVIZIZ verwendet wird. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the file is shorter than what was written</source>
        <translation>die Datei ist kürzer als das, was geschrieben wurde</translation>
    </message>
    <message>
        <source>%1 is one of the files of your collection. Choose another name or folder; the collection&apos;s own files are never overwritten.</source>
        <translation>%1 ist eine der Dateien Ihrer Sammlung. Wählen Sie einen anderen Namen oder Ordner; die eigenen Dateien der Sammlung werden nie überschrieben.</translation>
    </message>
</context>
<context>
    <name>ValueHistoryModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Exemplare</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>WantCounts</name>
    <message>
        <source>keeps %L1: you still want %L2</source>
        <translation>behält %L1: Ihnen fehlen noch %L2</translation>
    </message>
    <message>
        <source>keeps %L1, the copies you want: %L2 can go</source>
        <translation>behält %L1, die gewünschten Exemplare: %L2 können weg</translation>
    </message>
    <message>
        <source>keeps %L1, the copies you want</source>
        <translation>behält %L1, die gewünschten Exemplare</translation>
    </message>
    <message>
        <source>%L1 can go</source>
        <translation>%L1 können weg</translation>
    </message>
    <message>
        <source>Each card keeps %L1: copies still wanted are never traded.</source>
        <translation>Jede Karte behält %L1: Exemplare, die noch gewünscht sind, werden nie getauscht.</translation>
    </message>
</context>
<context>
    <name>Workgroup</name>
    <message>
        <source>Not a valid account name or password.</source>
        <translation>Kein gültiger Kontoname oder kein gültiges Kennwort.</translation>
    </message>
</context>
<context>
    <name>XlsxSheetWriter</name>
    <message>
        <source>the workbook cannot be created</source>
        <translation>die Arbeitsmappe kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>a worksheet holds at most %1 rows</source>
        <translation>ein Arbeitsblatt fasst höchstens %1 Zeilen</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>the workbook</source>
        <translation>die Arbeitsmappe</translation>
    </message>
</context>
</TS>
