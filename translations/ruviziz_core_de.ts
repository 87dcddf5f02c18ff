<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</TS>
