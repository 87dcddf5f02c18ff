<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
    <name>PickList</name>
    <message>
        <source>Stored value, not in the list</source>
        <translation>Gespeicherter Wert, nicht in der Liste</translation>
    </message>
</context>
</TS>
