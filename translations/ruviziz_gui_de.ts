<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Artwork</name>
    <message>
        <source>VELOR Inventory and Reporting System</source>
        <translation>VELOR-Inventar- und Berichtssystem</translation>
    </message>
</context>
<context>
    <name>CardInfoLayout</name>
    <message>
        <source>Card picture</source>
        <translation>Kartenbild</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Editionsbild</translation>
    </message>
    <message>
        <source>Previous card</source>
        <translation>Vorige Karte</translation>
    </message>
    <message>
        <source>Next card</source>
        <translation>Nächste Karte</translation>
    </message>
    <message>
        <source>BLANK</source>
        <translation>LEER</translation>
    </message>
    <message>
        <source>CardSet</source>
        <translation>Edition</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rand</translation>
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
        <source>Mission Card Information</source>
        <translation>Angaben zur Missionskarte</translation>
    </message>
    <message>
        <source>Personnel Card Information</source>
        <translation>Angaben zur Personalkarte</translation>
    </message>
    <message>
        <source>Ship Card Information</source>
        <translation>Angaben zur Schiffskarte</translation>
    </message>
    <message>
        <source>There is no special information for this type of card.</source>
        <translation>Für diese Kartenart gibt es keine besonderen Angaben.</translation>
    </message>
    <message>
        <source>Choose the card picture</source>
        <translation>Kartenbild auswählen</translation>
    </message>
    <message>
        <source>How many copies of this card you want</source>
        <translation>Wie viele Exemplare dieser Karte Sie sich wünschen</translation>
    </message>
    <message>
        <source>How many copies you keep before the rest may be traded; empty keeps the default of Options &gt; Default Keep Count</source>
        <translation>Wie viele Exemplare Sie behalten, bevor der Rest getauscht werden darf; leer gilt die Vorgabe aus Optionen &gt; Standard-Behaltanzahl</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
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
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Pic</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Icon%1</source>
        <translation>Symbol%1</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>Gewünscht</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Spanne</translation>
    </message>
    <message>
        <source>Affiliation%1</source>
        <translation>Zugehörigkeit%1</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Klassifizierung</translation>
    </message>
    <message>
        <source>Unique</source>
        <translation>Einzigartig</translation>
    </message>
    <message>
        <source>Integrity</source>
        <translation>Integrität</translation>
    </message>
    <message>
        <source>Cunning</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Affiliation %1</source>
        <translation>Zugehörigkeit %1</translation>
    </message>
    <message>
        <source>Command %1</source>
        <translation>Befehl %1</translation>
    </message>
    <message>
        <source>Skill%1</source>
        <translation>Fertigkeit%1</translation>
    </message>
    <message>
        <source>Lore Keywords</source>
        <translation>Hintergrund-Stichwörter</translation>
    </message>
    <message>
        <source>Uniqueness</source>
        <translation>Einzigartigkeit</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Reichweite</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Waffen</translation>
    </message>
    <message>
        <source>Shields</source>
        <translation>Schilde</translation>
    </message>
    <message>
        <source>Commander</source>
        <translation>Kommandant</translation>
    </message>
    <message>
        <source>Command%1</source>
        <translation>Befehl%1</translation>
    </message>
    <message>
        <source>Equipment%1</source>
        <translation>Ausrüstung%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>EditorArtwork</name>
    <message>
        <source>No Picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>for this card</source>
        <translation>für diese Karte</translation>
    </message>
    <message>
        <source>VELOR Card Set</source>
        <translation>VELOR-Edition</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.xlsx)</source>
        <translation>Tabellen (*.xlsx)</translation>
    </message>
    <message>
        <source>Exported %L1 cards to %2</source>
        <translation>%L1 Karten nach %2 exportiert</translation>
    </message>
    <message>
        <source>Import Cards from CSV</source>
        <translation>Karten aus CSV importieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation>CSV-Dateien (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Importing cards...</source>
        <translation>Karten werden importiert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import the cards without a backup?</source>
        <translation>Die Karten ohne Sicherung importieren?</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was stored.</source>
        <translation>Der Import wurde abgebrochen. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Back Up Collection</source>
        <translation>Sammlung sichern</translation>
    </message>
    <message>
        <source>RUVIZIZ collections (*.mdb)</source>
        <translation>RUVIZIZ-Sammlungen (*.mdb)</translation>
    </message>
    <message>
        <source>Backed up %L1 cards to %2</source>
        <translation>%L1 Karten nach %2 gesichert</translation>
    </message>
    <message>
        <source>Back Up Collection with Pictures</source>
        <translation>Sammlung mit Bildern sichern</translation>
    </message>
    <message>
        <source>RUVIZIZ backups with pictures (*.tar.gz)</source>
        <translation>RUVIZIZ-Sicherungen mit Bildern (*.tar.gz)</translation>
    </message>
    <message>
        <source>Backed up %L1 cards and %L2 pictures to %3</source>
        <translation>%L1 Karten und %L2 Bilder nach %3 gesichert</translation>
    </message>
    <message>
        <source>Gather Pictures</source>
        <translation>Bilder sammeln</translation>
    </message>
    <message>
        <source>Replace your collection with %1 (%L2 cards)?<byte value="xd"/>
<byte value="xd"/>
The collection you have now is kept as a backup in %3 first.</source>
        <translation>Ihre Sammlung durch %1 (%L2 Karten) ersetzen?

Ihre jetzige Sammlung wird zuvor als Sicherung in %3 aufbewahrt.</translation>
    </message>
    <message>
        <source>%L1 cards</source>
        <translation>%L1 Karten</translation>
    </message>
    <message>
        <source>%L1 cards and %L2 pictures</source>
        <translation>%L1 Karten und %L2 Bilder</translation>
    </message>
    <message>
        <source>Restored %1 from %2</source>
        <translation>%1 aus %2 wiederhergestellt</translation>
    </message>
    <message>
        <source>Restored %1 from %2; the collection before it is in the backups folder</source>
        <translation>%1 aus %2 wiederhergestellt; die vorherige Sammlung liegt im Sicherungsordner</translation>
    </message>
    <message>
        <source>Restore without keeping the collection you have now? It cannot be brought back afterwards.</source>
        <translation>Wiederherstellen, ohne Ihre jetzige Sammlung aufzubewahren? Sie lässt sich danach nicht zurückholen.</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>&amp;Systemsprache</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language could not be stored in the settings file %1.</source>
        <translation>Die Sprache konnte nicht in der Einstellungsdatei %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>RUVIZIZ will follow the system&apos;s language the next time it starts.</source>
        <translation>RUVIZIZ folgt beim nächsten Start der Sprache des Systems.</translation>
    </message>
    <message>
        <source>RUVIZIZ will speak %1 the next time it starts.</source>
        <translation>RUVIZIZ spricht beim nächsten Start %1.</translation>
    </message>
</context>
<context>
    <name>NotesEdit</name>
    <message>
        <source>Type a tab (in the notes)</source>
        <translation>Tabulator eingeben (in den Notizen)</translation>
    </message>
</context>
<context>
    <name>OkCancelButtons</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PickList</name>
    <message>
        <source>Stored value, not in the list</source>
        <translation>Gespeicherter Wert, nicht in der Liste</translation>
    </message>
</context>
<context>
    <name>PictureBox</name>
    <message>
        <source>Drop a picture file here, or click and press Ctrl+V to paste a picture</source>
        <translation>Bilddatei hier ablegen, oder klicken und Strg+V drücken, um ein Bild einzufügen</translation>
    </message>
    <message>
        <source>Paste a picture (in the picture box)</source>
        <translation>Bild einfügen (im Bildfeld)</translation>
    </message>
</context>
<context>
    <name>ReportCsvSaver</name>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>ShortcutTable</name>
    <message>
        <source>%1 (greyed out, for reference only)</source>
        <translation>%1 (ausgegraut, nur zur Übersicht)</translation>
    </message>
    <message>
        <source>Main window</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Card list</source>
        <translation>Kartenliste</translation>
    </message>
    <message>
        <source>Card editor</source>
        <translation>Kartenbearbeitung</translation>
    </message>
    <message>
        <source>Quick inventory and quick price</source>
        <translation>Schnellerfassung und Schnellpreise</translation>
    </message>
    <message>
        <source>Report preview</source>
        <translation>Berichtsvorschau</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
</context>
<context>
    <name>ThemeSwitch</name>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Design</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Hell</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
</context>
<context>
    <name>UndoCommands</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nichts zu wiederholen</translation>
    </message>
    <message>
        <source>Undid %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>Redid %1</source>
        <translation>Wiederholt: %1</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>This program is not intended to have any affiliation with any nationally licensed product.  No references or assumptions have been made.  Any questions regarding this may be directed to the following email:</source>
        <translation>Dieses Programm steht in keiner Verbindung zu einem landesweit lizenzierten Produkt.  Es wurden keine Bezüge hergestellt oder Annahmen getroffen.  Fragen dazu richten Sie bitte an folgende E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>%1 - Inventory and Reporting System</source>
        <translation>%1 - Inventar- und Berichtssystem</translation>
    </message>
    <message>
        <source>Copyright © 2026 the RUVIZIZ developers.</source>
        <translation>Copyright © 2026 die Entwickler von RUVIZIZ.</translation>
    </message>
    <message>
        <source>You may copy and share this program freely. It comes with no warranty of any kind.</source>
        <translation>Sie dürfen dieses Programm frei kopieren und weitergeben. Es wird ohne jede Gewährleistung geliefert.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminformationen...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind derzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>frmCardInfo</name>
    <message>
        <source>The card listed in the card list was not found in the database.<byte value="xd"/>
This is most likely caused by the manual refresh option being toggled<byte value="xd"/>
on and the card list does not reflect the current data.<byte value="xd"/>
<byte value="xd"/>
Try refreshing the card list (press F5) and try this operation again.</source>
        <translation>Die in der Kartenliste aufgeführte Karte wurde in der Datenbank nicht gefunden.
Wahrscheinlich ist die manuelle Aktualisierung eingeschaltet
und die Kartenliste zeigt nicht den aktuellen Stand.

Aktualisieren Sie die Kartenliste (F5) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>VELOR Individual Card Information - NEW Card</source>
        <translation>VELOR-Kartenangaben - NEUE Karte</translation>
    </message>
    <message>
        <source>VELOR Individual Card Information - EDIT Card</source>
        <translation>VELOR-Kartenangaben - Karte BEARBEITEN</translation>
    </message>
    <message>
        <source>VELOR Individual Card Information - VIEW Card</source>
        <translation>VELOR-Kartenangaben - Karte ANSEHEN</translation>
    </message>
    <message>
        <source>NEW CARD</source>
        <translation>NEUE KARTE</translation>
    </message>
    <message>
        <source>EDIT CARD</source>
        <translation>KARTE BEARBEITEN</translation>
    </message>
    <message>
        <source>VIEW CARD</source>
        <translation>KARTE ANSEHEN</translation>
    </message>
    <message>
        <source>Set of the owned copies (Alt+%1)</source>
        <translation>Edition der eigenen Exemplare (Alt+%1)</translation>
    </message>
    <message>
        <source>Card Not Found</source>
        <translation>Karte nicht gefunden</translation>
    </message>
    <message>
        <source>default (%1)</source>
        <translation>Vorgabe (%1)</translation>
    </message>
    <message>
        <source>General Info</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Special Info</source>
        <translation>Besonderes</translation>
    </message>
    <message>
        <source>BLANK</source>
        <translation>LEER</translation>
    </message>
    <message>
        <source>Entry Error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Please enter the card&apos;s name before storing it.</source>
        <translation>Bitte geben Sie den Namen der Karte ein, bevor Sie sie speichern.</translation>
    </message>
    <message>
        <source>Get VELOR Picture Info</source>
        <translation>VELOR-Bild auswählen</translation>
    </message>
    <message>
        <source>VELOR Pictures (*.gif *.jpg *.jpeg *.png);;All Files (*)</source>
        <translation>VELOR-Bilder (*.gif *.jpg *.jpeg *.png);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Discard the changes to this card?</source>
        <translation>Die Änderungen an dieser Karte verwerfen?</translation>
    </message>
    <message>
        <source>OK (in a one-line field or list)</source>
        <translation>OK (in einem einzeiligen Feld oder einer Liste)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK (from any field)</source>
        <translation>OK (aus jedem Feld)</translation>
    </message>
    <message>
        <source>Go to the set of the owned copies %1</source>
        <translation>Zur Edition der Exemplare %1 springen</translation>
    </message>
</context>
<context>
    <name>frmCardList</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Create a new card</source>
        <translation>Eine neue Karte anlegen</translation>
    </message>
    <message>
        <source>   View</source>
        <translation>   Ansehen</translation>
    </message>
    <message>
        <source>View the currently selected card</source>
        <translation>Die ausgewählte Karte ansehen</translation>
    </message>
    <message>
        <source>   Edit</source>
        <translation>   Ändern</translation>
    </message>
    <message>
        <source>Edit the currently selected card</source>
        <translation>Die ausgewählte Karte bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the currently selected card</source>
        <translation>Die ausgewählte Karte löschen</translation>
    </message>
    <message>
        <source>A double-click views the card</source>
        <translation>Ein Doppelklick zeigt die Karte an</translation>
    </message>
    <message>
        <source>A double-click edits the card</source>
        <translation>Ein Doppelklick öffnet die Karte zum Bearbeiten</translation>
    </message>
    <message>
        <source>Sort Type:</source>
        <translation>Sortierung:</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Refresh the card list with the selected sort type.</source>
        <translation>Die Kartenliste in der gewählten Sortierung neu laden.</translation>
    </message>
    <message>
        <source>Se&amp;ts...</source>
        <translation>Edi&amp;tionen...</translation>
    </message>
    <message>
        <source>How complete each card set is (View &gt; Sets Overview)</source>
        <translation>Wie vollständig jede Edition ist (Ansicht &gt; Editionsübersicht)</translation>
    </message>
    <message>
        <source>&amp;All Sets</source>
        <translation>&amp;Alle Editionen</translation>
    </message>
    <message>
        <source>Show the cards of every set again</source>
        <translation>Wieder die Karten aller Editionen zeigen</translation>
    </message>
    <message>
        <source>Name, type, set, notes...</source>
        <translation>Name, Typ, Edition, Notizen...</translation>
    </message>
    <message>
        <source>Show only the cards whose name, type, rarity, affiliation, sets or notes hold every word typed (Ctrl+F; Esc clears it)</source>
        <translation>Nur die Karten zeigen, deren Name, Typ, Seltenheit, Zugehörigkeit, Editionen oder Notizen jedes eingegebene Wort enthalten (Strg+F; Esc leert das Feld)</translation>
    </message>
    <message>
        <source>Clear the find text</source>
        <translation>Suchtext löschen</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>Such&amp;en:</translation>
    </message>
    <message>
        <source> (Ctrl+N or Insert)</source>
        <translation> (Strg+N oder Einfg)</translation>
    </message>
    <message>
        <source> (F2 or Ctrl+E)</source>
        <translation> (F2 oder Strg+E)</translation>
    </message>
    <message>
        <source> (Ctrl+O)</source>
        <translation> (Strg+O)</translation>
    </message>
    <message>
        <source>Showing the cards of &apos;%1&apos;; show every set again</source>
        <translation>Es werden die Karten von „%1“ gezeigt; wieder alle Editionen zeigen</translation>
    </message>
    <message>
        <source>Loading Card List Information</source>
        <translation>Kartenliste wird geladen</translation>
    </message>
    <message>
        <source>Loading Card List Information -/- Checking Data Integrity...</source>
        <translation>Kartenliste wird geladen -/- Daten werden geprüft...</translation>
    </message>
    <message>
        <source>VELOR Card List</source>
        <translation>VELOR-Kartenliste</translation>
    </message>
    <message>
        <source>This card was deleted; press F5 to refresh the list.</source>
        <translation>Diese Karte wurde gelöscht; drücken Sie F5, um die Liste zu aktualisieren.</translation>
    </message>
    <message>
        <source>Clear the find box (in the find box)</source>
        <translation>Suchfeld leeren (im Suchfeld)</translation>
    </message>
    <message>
        <source>%1 (not current: press F5)</source>
        <translation>%1 (nicht aktuell: F5 drücken)</translation>
    </message>
</context>
<context>
    <name>frmCardSet</name>
    <message>
        <source>Entry Error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>There are cards listed in the database as belonging to this set.<byte value="xd"/>
<byte value="xd"/>
You cannot delete sets that have cards in the database.  This is<byte value="xd"/>
to protect the integrity of your data. <byte value="xd"/>
<byte value="xd"/>
To delete this set, remove any references to this set from the<byte value="xd"/>
card information.</source>
        <translation>In der Datenbank gibt es Karten, die zu dieser Edition gehören.

Editionen mit Karten in der Datenbank können nicht gelöscht werden.  Das
schützt die Vollständigkeit Ihrer Daten. 

Um diese Edition zu löschen, entfernen Sie zuerst alle Verweise auf sie aus den
Kartenangaben.</translation>
    </message>
    <message>
        <source>Deck/Pack</source>
        <translation>Deck/Packung</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Packung</translation>
    </message>
    <message>
        <source>Special Set</source>
        <translation>Sonderedition</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Card Set Name</source>
        <translation>Name der Edition</translation>
    </message>
    <message>
        <source>Add an item</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Edit selected item</source>
        <translation>Ausgewählten Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Delete selected item</source>
        <translation>Ausgewählten Eintrag löschen</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Erscheinungsdatum</translation>
    </message>
    <message>
        <source># of Cards</source>
        <translation>Anzahl Karten</translation>
    </message>
    <message>
        <source># of Cards Needed</source>
        <translation>Anzahl benötigter Karten</translation>
    </message>
    <message>
        <source>Border Type 1</source>
        <translation>Randart 1</translation>
    </message>
    <message>
        <source>Complete Set Value</source>
        <translation>Wert der vollständigen Edition</translation>
    </message>
    <message>
        <source>Border Type 2</source>
        <translation>Randart 2</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>Erschienen als</translation>
    </message>
    <message>
        <source>No card set name entered!</source>
        <translation>Kein Name der Edition eingegeben!</translation>
    </message>
    <message>
        <source>No card set notes entered!</source>
        <translation>Keine Notizen zur Edition eingegeben!</translation>
    </message>
    <message>
        <source>Duplicate Entry</source>
        <translation>Doppelter Eintrag</translation>
    </message>
    <message>
        <source>There is already a card set of this name!</source>
        <translation>Es gibt bereits eine Edition mit diesem Namen!</translation>
    </message>
    <message>
        <source>Rename the set without a backup?</source>
        <translation>Die Edition ohne Sicherung umbenennen?</translation>
    </message>
    <message>
        <source>Delete Cancel</source>
        <translation>Löschen abgebrochen</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
This action can not be undone!.</source>
        <translation>Möchten Sie wirklich löschen:

%1

Dieser Schritt kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>VELOR Card Set Information</source>
        <translation>VELOR-Editionsangaben</translation>
    </message>
    <message>
        <source>Discard the changes to this set?</source>
        <translation>Die Änderungen an dieser Edition verwerfen?</translation>
    </message>
</context>
<context>
    <name>frmChangeCards</name>
    <message>
        <source>Set these fields of the %L1 selected cards; the others stay as each card has them:</source>
        <translation>Diese Felder der %L1 ausgewählten Karten setzen; die übrigen bleiben, wie sie bei jeder Karte sind:</translation>
    </message>
    <message>
        <source>The first affiliation of personnel and ship cards</source>
        <translation>Die erste Zugehörigkeit von Personal- und Schiffskarten</translation>
    </message>
    <message>
        <source>Type the notes every selected card gets</source>
        <translation>Die Notizen eingeben, die jede ausgewählte Karte erhält</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Typ:</translation>
    </message>
    <message>
        <source>&amp;Rarity:</source>
        <translation>S&amp;eltenheit:</translation>
    </message>
    <message>
        <source>&amp;Affiliation:</source>
        <translation>&amp;Zugehörigkeit:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notizen:</translation>
    </message>
    <message>
        <source>Which of the three owned-copies slots the fields below change</source>
        <translation>Welchen der drei Plätze für eigene Exemplare die Felder darunter ändern</translation>
    </message>
    <message>
        <source>S&amp;lot:</source>
        <translation>&amp;Platz:</translation>
    </message>
    <message>
        <source>&amp;Set:</source>
        <translation>E&amp;dition:</translation>
    </message>
    <message>
        <source>&amp;Border:</source>
        <translation>&amp;Rand:</translation>
    </message>
    <message>
        <source>add</source>
        <translation>hinzufügen</translation>
    </message>
    <message>
        <source>take away</source>
        <translation>wegnehmen</translation>
    </message>
    <message>
        <source>N&amp;umber:</source>
        <translation>&amp;Anzahl:</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>E&amp;xemplare:</translation>
    </message>
    <message>
        <source>The value of one copy in %1, a number such as 1.50; empty leaves each card&apos;s own</source>
        <translation>Der Wert eines Exemplars in %1, eine Zahl wie 1.50; leer lässt jeder Karte ihren eigenen</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Wert:</translation>
    </message>
    <message>
        <source>Choose the fields to change.</source>
        <translation>Wählen Sie die zu ändernden Felder.</translation>
    </message>
    <message>
        <source>%L1 of the %L2 selected cards will change.</source>
        <translation>%L1 der %L2 ausgewählten Karten werden geändert.</translation>
    </message>
    <message>
        <source>Change Selected Cards</source>
        <translation>Ausgewählte Karten ändern</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(unverändert)</translation>
    </message>
    <message>
        <source>set to</source>
        <translation>setzen auf</translation>
    </message>
</context>
<context>
    <name>frmComboItems</name>
    <message>
        <source>CAUTION!!!!<byte value="xd"/>
<byte value="xd"/>
You are about to delete an item not only from the configuration<byte value="xd"/>
table, but also from where ever it is used in card/set information.<byte value="xd"/>
Any data that is presently using this item will be reset.<byte value="xd"/>
<byte value="xd"/>
Are you sure you wish to do this?</source>
        <translation>ACHTUNG!!!!

Sie sind dabei, einen Eintrag nicht nur aus der Einstellungstabelle
zu löschen, sondern überall, wo er in Karten- oder Editionsangaben vorkommt.
Alle Daten, die diesen Eintrag verwenden, werden zurückgesetzt.

Möchten Sie das wirklich tun?</translation>
    </message>
    <message>
        <source>CAUTION!!!!<byte value="xd"/>
<byte value="xd"/>
You are about to edit an item not only from the configuration<byte value="xd"/>
table, but also from where ever it is used in card/set information.<byte value="xd"/>
Any data that is presently using this item will be changed.<byte value="xd"/>
<byte value="xd"/>
Are you sure you wish to do this?</source>
        <translation>ACHTUNG!!!!

Sie sind dabei, einen Eintrag nicht nur in der Einstellungstabelle
zu ändern, sondern überall, wo er in Karten- oder Editionsangaben vorkommt.
Alle Daten, die diesen Eintrag verwenden, werden geändert.

Möchten Sie das wirklich tun?</translation>
    </message>
    <message>
        <source>Entry Error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Nothing entered!  Please try again</source>
        <translation>Nichts eingegeben!  Bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Duplicate Entry</source>
        <translation>Doppelter Eintrag</translation>
    </message>
    <message>
        <source>There is already a record of this item in the database!</source>
        <translation>Dieser Eintrag ist bereits in der Datenbank vorhanden!</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Another item of this list already reads &quot;%1&quot;!</source>
        <translation>Ein anderer Eintrag dieser Liste lautet bereits „%1“!</translation>
    </message>
    <message>
        <source>Please enter a different text, or Cancel.</source>
        <translation>Bitte geben Sie einen anderen Text ein, oder brechen Sie ab.</translation>
    </message>
    <message>
        <source>Add an item</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Edit selected item</source>
        <translation>Ausgewählten Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Delete selected item</source>
        <translation>Ausgewählten Eintrag löschen</translation>
    </message>
    <message>
        <source>Item to add to %1:</source>
        <translation>Neuer Eintrag für %1:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Item to edit:</source>
        <translation>Zu ändernder Eintrag:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Caution!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>You are about to permanently delete:</source>
        <translation>Sie sind dabei, endgültig zu löschen:</translation>
    </message>
    <message>
        <source>Are you sure you wish to do this?</source>
        <translation>Möchten Sie das wirklich tun?</translation>
    </message>
    <message>
        <source>Confirm Edit</source>
        <translation>Änderung bestätigen</translation>
    </message>
    <message>
        <source>Rename the entry without a backup?</source>
        <translation>Den Eintrag ohne Sicherung umbenennen?</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Delete the entry without a backup?</source>
        <translation>Den Eintrag ohne Sicherung löschen?</translation>
    </message>
    <message>
        <source>DB Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Error opening the database.  Please try again.</source>
        <translation>Fehler beim Öffnen der Datenbank.  Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>frmCurrency</name>
    <message>
        <source>The symbol shown with every amount, at most %1 characters</source>
        <translation>Das Zeichen, das bei jedem Betrag steht, höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>&amp;Symbol:</source>
        <translation>&amp;Zeichen:</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Stellung</translation>
    </message>
    <message>
        <source>&amp;Before the amount</source>
        <translation>&amp;Vor dem Betrag</translation>
    </message>
    <message>
        <source>&amp;After the amount</source>
        <translation>&amp;Nach dem Betrag</translation>
    </message>
    <message>
        <source>&amp;With a space between them</source>
        <translation>&amp;Mit Leerzeichen dazwischen</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Vorschau: %1</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>%1 shown in the card list, in its order, to a %2.</source>
        <translation>%1 aus der Kartenliste, in deren Reihenfolge, in eine %2.</translation>
    </message>
    <message>
        <source>The card</source>
        <translation>Die Karte</translation>
    </message>
    <message>
        <source>The %1 cards</source>
        <translation>Die %1 Karten</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>CSV-Datei</translation>
    </message>
    <message>
        <source>spreadsheet (.xlsx)</source>
        <translation>Tabelle (.xlsx)</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>The &amp;columns the card list shows</source>
        <translation>Die &amp;Spalten, die die Kartenliste zeigt</translation>
    </message>
    <message>
        <source>&amp;All fields (every slot and type detail)</source>
        <translation>&amp;Alle Felder (jeder Platz und jede Typangabe)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Komma (,)</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Semikolon (;)</translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation>&amp;Trennzeichen:</translation>
    </message>
    <message>
        <source>Mark the file as &amp;UTF-8 for spreadsheet programs</source>
        <translation>Datei für Tabellenprogramme als &amp;UTF-8 kennzeichnen</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Export Card List</source>
        <translation>Kartenliste exportieren</translation>
    </message>
</context>
<context>
    <name>frmFieldDefinitions</name>
    <message>
        <source>Grid Field Definitions</source>
        <translation>Spaltenbreiten der Kartenliste</translation>
    </message>
    <message>
        <source>Every column needs a width: type a number from 0 to 999 in each box.</source>
        <translation>Jede Spalte braucht eine Breite: geben Sie in jedes Feld eine Zahl von 0 bis 999 ein.</translation>
    </message>
    <message>
        <source>New widths apply when the list&apos;s columns are next rebuilt (Grid Setup, or reopening the list).</source>
        <translation>Neue Breiten gelten, sobald die Spalten der Liste neu aufgebaut werden (Spaltenauswahl, oder die Liste neu öffnen).</translation>
    </message>
</context>
<context>
    <name>frmGridSetup</name>
    <message>
        <source>Add the selected field</source>
        <translation>Ausgewähltes Feld hinzufügen</translation>
    </message>
    <message>
        <source>Add all fields</source>
        <translation>Alle Felder hinzufügen</translation>
    </message>
    <message>
        <source>Remove the selected field</source>
        <translation>Ausgewähltes Feld entfernen</translation>
    </message>
    <message>
        <source>Remove all fields</source>
        <translation>Alle Felder entfernen</translation>
    </message>
    <message>
        <source>Move the selected field up</source>
        <translation>Ausgewähltes Feld nach oben</translation>
    </message>
    <message>
        <source>Move the selected field down</source>
        <translation>Ausgewähltes Feld nach unten</translation>
    </message>
    <message>
        <source>Card Grid Setup</source>
        <translation>Spalten der Kartenliste</translation>
    </message>
    <message>
        <source>&amp;Available Fields</source>
        <translation>&amp;Verfügbare Felder</translation>
    </message>
    <message>
        <source>C&amp;urrent Grid Setup</source>
        <translation>A&amp;ktuelle Spalten</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>%1 Help</source>
        <translation>%1 Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>For&amp;ward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Nächster Treffer</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>V&amp;origer Treffer</translation>
    </message>
    <message>
        <source>Find next (in the find box)</source>
        <translation>Nächster Treffer (im Suchfeld)</translation>
    </message>
    <message>
        <source>Find previous (in the find box)</source>
        <translation>Voriger Treffer (im Suchfeld)</translation>
    </message>
    <message>
        <source>Go to the find box</source>
        <translation>Zum Suchfeld springen</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Nächster Treffer</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Voriger Treffer</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
</context>
<context>
    <name>frmImport</name>
    <message>
        <source>semicolons</source>
        <translation>Semikola</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>Tabulatoren</translation>
    </message>
    <message>
        <source>commas</source>
        <translation>Kommas</translation>
    </message>
    <message>
        <source>%1: fields separated by %2, %3, %4.</source>
        <translation>%1: Felder getrennt durch %2, %3, %4.</translation>
    </message>
    <message>
        <source>the first row names the columns</source>
        <translation>die erste Zeile benennt die Spalten</translation>
    </message>
    <message>
        <source>no header row</source>
        <translation>keine Kopfzeile</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>&amp;Columns of the file and the card fields they fill (&quot;Ignore&quot; leaves a column out)</source>
        <translation>&amp;Spalten der Datei und die Kartenfelder, die sie füllen („Ignorieren“ lässt eine Spalte aus)</translation>
    </message>
    <message>
        <source>Column in the file</source>
        <translation>Spalte in der Datei</translation>
    </message>
    <message>
        <source>First value</source>
        <translation>Erster Wert</translation>
    </message>
    <message>
        <source>Card field</source>
        <translation>Kartenfeld</translation>
    </message>
    <message>
        <source>Card field for %1</source>
        <translation>Kartenfeld für %1</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Names already in the collection</source>
        <translation>Namen, die schon in der Sammlung sind</translation>
    </message>
    <message>
        <source>&amp;Update the fields mapped</source>
        <translation>Zugeordnete Felder a&amp;ktualisieren</translation>
    </message>
    <message>
        <source>Sets and list entries not yet there</source>
        <translation>Editionen und Listeneinträge, die noch fehlen</translation>
    </message>
    <message>
        <source>&amp;Add them to their lists</source>
        <translation>Zu ihren Listen &amp;hinzufügen</translation>
    </message>
    <message>
        <source>S&amp;kip rows with errors (otherwise an error stops the import and nothing is stored)</source>
        <translation>Zeilen mit &amp;Fehlern überspringen (sonst bricht ein Fehler den Import ab und nichts wird gespeichert)</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>Import Cards</source>
        <translation>Karten importieren</translation>
    </message>
    <message>
        <source>&amp;Preview: rows as they will be stored, the first %1 shown</source>
        <translation>&amp;Vorschau: Zeilen, wie sie gespeichert werden, die ersten %1 gezeigt</translation>
    </message>
    <message>
        <source>Show &amp;only rows that add or change cards, and rows with errors</source>
        <translation>Nur Zeilen zeigen, die Karten hinzufügen oder än&amp;dern, und Zeilen mit Fehlern</translation>
    </message>
    <message>
        <source>Rows in the file: %L1 · adding a card: %L2 · changing a card: %L3 · leaving cards as they are: %L4 · with errors: %L5</source>
        <translation>Zeilen in der Datei: %L1 · fügen eine Karte hinzu: %L2 · ändern eine Karte: %L3 · lassen Karten, wie sie sind: %L4 · mit Fehlern: %L5</translation>
    </message>
    <message>
        <source>Rows in the file: %L1 · adding a card: %L2 · changing a card: %L3 · leaving cards as they are: %L4</source>
        <translation>Zeilen in der Datei: %L1 · fügen eine Karte hinzu: %L2 · ändern eine Karte: %L3 · lassen Karten, wie sie sind: %L4</translation>
    </message>
</context>
<context>
    <name>frmQuickEntry</name>
    <message>
        <source>Choose a card set and press Start.</source>
        <translation>Wählen Sie eine Edition und drücken Sie Start.</translation>
    </message>
    <message>
        <source>Card &amp;Set</source>
        <translation>&amp;Edition</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Sort By &amp;Name</source>
        <translation>Nach &amp;Name sortieren</translation>
    </message>
    <message>
        <source>Sort By &amp;Type</source>
        <translation>Nach &amp;Typ sortieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Value, slot %1</source>
        <translation>Wert, Platz %1</translation>
    </message>
    <message>
        <source>Count, slot %1</source>
        <translation>Anzahl, Platz %1</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Preis:</translation>
    </message>
    <message>
        <source>&lt;&lt;BACK&lt;&lt;</source>
        <translation>&lt;&lt;ZURÜCK&lt;&lt;</translation>
    </message>
    <message>
        <source>&gt;&gt;NEXT&gt;&gt;</source>
        <translation>&gt;&gt;WEITER&gt;&gt;</translation>
    </message>
    <message>
        <source>!!STOP!!</source>
        <translation>!!STOPP!!</translation>
    </message>
    <message>
        <source>Viewing %1 of %2</source>
        <translation>Karte %1 von %2</translation>
    </message>
    <message>
        <source>There is no card set to choose.</source>
        <translation>Es gibt keine Edition zur Auswahl.</translation>
    </message>
    <message>
        <source>The set %1 holds no cards.</source>
        <translation>Die Edition %1 enthält keine Karten.</translation>
    </message>
    <message>
        <source>End of Set!</source>
        <translation>Ende der Edition!</translation>
    </message>
    <message>
        <source>Next: store the card and show the next one</source>
        <translation>Weiter: Karte speichern und die nächste zeigen</translation>
    </message>
</context>
<context>
    <name>frmReportChoose</name>
    <message>
        <source>VELOR Report Select</source>
        <translation>VELOR-Berichtsauswahl</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Fertigkeiten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Complete Inventory Report</source>
        <translation>Vollständiger Inventarbericht</translation>
    </message>
    <message>
        <source>Single Set Inventory Report</source>
        <translation>Inventarbericht einer Edition</translation>
    </message>
    <message>
        <source>Cards Needed Report</source>
        <translation>Bericht benötigter Karten</translation>
    </message>
    <message>
        <source>Price Detail Report</source>
        <translation>Preisbericht im Detail</translation>
    </message>
    <message>
        <source>Want List (cards owned fewer times than wanted)</source>
        <translation>Wunschliste (Karten, die seltener vorhanden sind als gewünscht)</translation>
    </message>
    <message>
        <source>Trade List (cards owned more times than kept)</source>
        <translation>Tauschliste (Karten, die öfter vorhanden sind, als Sie behalten)</translation>
    </message>
    <message>
        <source>&amp;Binder Checklist (a set&apos;s cards to tick off)</source>
        <translation>&amp;Ordner-Checkliste (die Karten einer Edition zum Abhaken)</translation>
    </message>
    <message>
        <source>Card Set</source>
        <translation>Edition</translation>
    </message>
    <message>
        <source>Where the number of cards owned is not more than:</source>
        <translation>Wenn die Anzahl eigener Karten nicht höher ist als:</translation>
    </message>
    <message>
        <source>Price Detail</source>
        <translation>Preisdetails</translation>
    </message>
    <message>
        <source>All Cards</source>
        <translation>Alle Karten</translation>
    </message>
    <message>
        <source>By Set</source>
        <translation>Nach Edition</translation>
    </message>
    <message>
        <source>S&amp;et of the checklist:</source>
        <translation>&amp;Edition der Checkliste:</translation>
    </message>
    <message>
        <source>Skill Match Report</source>
        <translation>Bericht nach Fertigkeiten</translation>
    </message>
</context>
<context>
    <name>frmReportPreview</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>Save as CS&amp;V...</source>
        <translation>Als CS&amp;V speichern...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Vergr&amp;ößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>&amp;Seitenbreite</translation>
    </message>
    <message>
        <source>Whole P&amp;age</source>
        <translation>&amp;Ganze Seite</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>The report could not be sent to the printer.</source>
        <translation>Der Bericht konnte nicht an den Drucker gesendet werden.</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Bericht als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
</context>
<context>
    <name>frmRestore</name>
    <message>
        <source>&amp;Backups made before imports, renames and restores (newest first). The collection you have now is kept as a backup before it is replaced.</source>
        <translation>&amp;Sicherungen vor Importen, Umbenennungen und Wiederherstellungen (neueste zuerst). Ihre jetzige Sammlung wird als Sicherung aufbewahrt, bevor sie ersetzt wird.</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>No backups have been made yet. Choose Other File... to restore a backup you saved.</source>
        <translation>Es wurden noch keine Sicherungen angelegt. Wählen Sie Andere Datei..., um eine selbst gespeicherte Sicherung wiederherzustellen.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Other &amp;File...</source>
        <translation>Andere &amp;Datei...</translation>
    </message>
    <message>
        <source>RUVIZIZ backups (*.mdb *.tar.gz);;All files (*)</source>
        <translation>RUVIZIZ-Sicherungen (*.mdb *.tar.gz);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Restore Collection</source>
        <translation>Sammlung wiederherstellen</translation>
    </message>
</context>
<context>
    <name>frmSetPicSetup</name>
    <message>
        <source>Card Set</source>
        <translation>Edition</translation>
    </message>
    <message>
        <source>No set picture</source>
        <translation>Kein Editionsbild</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Browse for the picture file</source>
        <translation>Bilddatei suchen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Get VELOR Set Picture</source>
        <translation>VELOR-Editionsbild auswählen</translation>
    </message>
    <message>
        <source>Card Set Pictures (*.jpg)</source>
        <translation>Editionsbilder (*.jpg)</translation>
    </message>
    <message>
        <source>Card Set Picture Setup</source>
        <translation>Editionsbilder einrichten</translation>
    </message>
</context>
<context>
    <name>frmSetsOverview</name>
    <message>
        <source>&amp;Sets (Enter or a double-click shows the set&apos;s cards in the card list):</source>
        <translation>&amp;Editionen (Eingabetaste oder Doppelklick zeigt die Karten der Edition in der Kartenliste):</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Sets Overview</source>
        <translation>Editionsübersicht</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Copyright © 2026 the RUVIZIZ developers.</source>
        <translation>Copyright © 2026 die Entwickler von RUVIZIZ.</translation>
    </message>
</context>
<context>
    <name>frmValueHistory</name>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Zeigen:</translation>
    </message>
    <message>
        <source>Value over time</source>
        <translation>Wert im Zeitverlauf</translation>
    </message>
    <message>
        <source>No value snapshot has been recorded yet.

File &gt; Record Value Snapshot records one now; the program records one when it closes after a value changed.</source>
        <translation>Es wurde noch kein Wertstand aufgezeichnet.

Datei &gt; Wertstand aufzeichnen zeichnet jetzt einen auf; das Programm zeichnet einen beim Beenden auf, wenn sich ein Wert geändert hat.</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Wertstände</translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation>Als &amp;CSV speichern...</translation>
    </message>
    <message>
        <source>Save as &amp;PNG...</source>
        <translation>Als &amp;PNG speichern...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>Save as %1</source>
        <translation>Als %1 speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>das Bild konnte nicht kodiert werden</translation>
    </message>
    <message>
        <source>Value History</source>
        <translation>Wertverlauf</translation>
    </message>
    <message>
        <source>Whole collection</source>
        <translation>Ganze Sammlung</translation>
    </message>
</context>
<context>
    <name>frmWants</name>
    <message>
        <source>The counts of the selected card:</source>
        <translation>Die Anzahlen der ausgewählten Karte:</translation>
    </message>
    <message>
        <source>The counts of the %L1 selected cards:</source>
        <translation>Die Anzahlen der %L1 ausgewählten Karten:</translation>
    </message>
    <message>
        <source>How many copies of each card you want</source>
        <translation>Wie viele Exemplare jeder Karte Sie sich wünschen</translation>
    </message>
    <message>
        <source>default (%1)</source>
        <translation>Vorgabe (%1)</translation>
    </message>
    <message>
        <source>How many copies of each card you keep before the rest may be traded</source>
        <translation>Wie viele Exemplare jeder Karte Sie behalten, bevor der Rest getauscht werden darf</translation>
    </message>
    <message>
        <source>&amp;Wanted:</source>
        <translation>&amp;Gewünscht:</translation>
    </message>
    <message>
        <source>&amp;Keep:</source>
        <translation>&amp;Behalten:</translation>
    </message>
    <message>
        <source>Default Keep Count</source>
        <translation>Standard-Behaltanzahl</translation>
    </message>
    <message>
        <source>&amp;Copies of each card to keep before the rest may be traded
(a card&apos;s own keep count comes first):</source>
        <translation>&amp;Exemplare jeder Karte, die Sie behalten, bevor der Rest getauscht werden darf
(die eigene Behaltanzahl einer Karte geht vor):</translation>
    </message>
    <message>
        <source>Wants of Selected Cards</source>
        <translation>Wünsche der ausgewählten Karten</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>unverändert</translation>
    </message>
</context>
<context>
    <name>mdiMain</name>
    <message>
        <source>View the card list</source>
        <translation>Kartenliste anzeigen</translation>
    </message>
    <message>
        <source>Generate reports</source>
        <translation>Berichte erstellen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Card List as &amp;CSV...</source>
        <translation>Kartenliste als &amp;CSV...</translation>
    </message>
    <message>
        <source>Card List as &amp;Spreadsheet (.xlsx)...</source>
        <translation>Kartenliste als &amp;Tabelle (.xlsx)...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Cards from &amp;CSV...</source>
        <translation>Karten aus &amp;CSV...</translation>
    </message>
    <message>
        <source>&amp;Back Up Collection...</source>
        <translation>Sammlung &amp;sichern...</translation>
    </message>
    <message>
        <source>Back Up Collection with &amp;Pictures...</source>
        <translation>Sammlung mit &amp;Bildern sichern...</translation>
    </message>
    <message>
        <source>&amp;Restore Collection...</source>
        <translation>Sammlung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>&amp;Gather Pictures</source>
        <translation>Bilder &amp;zusammentragen</translation>
    </message>
    <message>
        <source>Record &amp;Value Snapshot</source>
        <translation>Wertstand &amp;aufzeichnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Bee&amp;nden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Wants of Selected Cards...</source>
        <translation>W&amp;ünsche der ausgewählten Karten...</translation>
    </message>
    <message>
        <source>&amp;Change Selected Cards...</source>
        <translation>Ausgewählte Karten ä&amp;ndern...</translation>
    </message>
    <message>
        <source>Select the cards in the card list first (Shift or Ctrl with a click or an arrow key selects many).</source>
        <translation>Wählen Sie zuerst die Karten in der Kartenliste aus (Umschalt oder Strg mit einem Klick oder einer Pfeiltaste wählt mehrere).</translation>
    </message>
    <message>
        <source>Changed %L1 of the %L2 selected cards</source>
        <translation>%L1 der %L2 ausgewählten Karten geändert</translation>
    </message>
    <message>
        <source>Changed the wants of %L1 cards</source>
        <translation>Wünsche von %L1 Karten geändert</translation>
    </message>
    <message>
        <source>Changed the wants of %L1 of the %L2 selected cards (the others had them already)</source>
        <translation>Wünsche von %L1 der %L2 ausgewählten Karten geändert (die übrigen hatten sie schon)</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Card List</source>
        <translation>Kartenliste</translation>
    </message>
    <message>
        <source>Card Set</source>
        <translation>Edition</translation>
    </message>
    <message>
        <source>Field Definitions</source>
        <translation>Spaltenbreiten</translation>
    </message>
    <message>
        <source>Grid Setup</source>
        <translation>Spaltenauswahl</translation>
    </message>
    <message>
        <source>Quick Inventory</source>
        <translation>Schnellerfassung</translation>
    </message>
    <message>
        <source>Quick Price</source>
        <translation>Schnellpreise</translation>
    </message>
    <message>
        <source>Set Pictures</source>
        <translation>Editionsbilder</translation>
    </message>
    <message>
        <source>Sets &amp;Overview</source>
        <translation>Editions&amp;übersicht</translation>
    </message>
    <message>
        <source>Value &amp;History</source>
        <translation>Wert&amp;verlauf</translation>
    </message>
    <message>
        <source>&amp;Find Cards</source>
        <translation>Karten &amp;suchen</translation>
    </message>
    <message>
        <source>Refresh Card List</source>
        <translation>Kartenliste aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Show Full Card Entry</source>
        <translation>Vollständige Karteneingabe zeigen</translation>
    </message>
    <message>
        <source>Manual Cardlist Refresh</source>
        <translation>Kartenliste manuell aktualisieren</translation>
    </message>
    <message>
        <source>Cardlist Sorting</source>
        <translation>Sortierung der Kartenliste</translation>
    </message>
    <message>
        <source>Name Only</source>
        <translation>Nur Name</translation>
    </message>
    <message>
        <source>Type Only</source>
        <translation>Nur Typ</translation>
    </message>
    <message>
        <source>Sets -&gt; Name</source>
        <translation>Editionen -&gt; Name</translation>
    </message>
    <message>
        <source>Sets -&gt; Type</source>
        <translation>Editionen -&gt; Typ</translation>
    </message>
    <message>
        <source>Default &amp;Keep Count...</source>
        <translation>Standard-&amp;Behaltanzahl...</translation>
    </message>
    <message>
        <source>&amp;Currency...</source>
        <translation>&amp;Währung...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Recorded today&apos;s value of the collection: %1</source>
        <translation>Heutiger Wert der Sammlung aufgezeichnet: %1</translation>
    </message>
    <message>
        <source>KR VELOR Database 0.9 BETA</source>
        <translation>KR VELOR Datenbank 0.9 BETA</translation>
    </message>
    <message>
        <source>Help &gt; Contents (from any window)</source>
        <translation>Hilfe &gt; Inhalt (aus jedem Fenster)</translation>
    </message>
</context>
<context>
    <name>modMain</name>
    <message>
        <source>Opening connection to database...</source>
        <translation>Verbindung zur Datenbank wird geöffnet...</translation>
    </message>
    <message>
        <source>Pre-loading database information...</source>
        <translation>Datenbankangaben werden vorab geladen...</translation>
    </message>
</context>
</TS>
