#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// The options and plain arguments of one ruviziz-tool command, read by QCommandLineParser. Only
// the spellings the command declares are options ("--name" or "--name VALUE"); anything else
// that starts with "--" is refused as an unknown option. A plain argument may start with a
// single dash (a file named "-cards.csv"), unless the command says otherwise.
class ToolArguments {
public:
    void addFlag(const QString& name);
    void addValued(const QString& name);
    // "-x" is refused as an unknown option instead of being a plain argument.
    void refuseSingleDash() { m_singleDashIsOption = true; }

    // Reads the arguments that follow the command; on a malformed line, returns what was wrong
    // in the words of the tool's usage messages ("unknown option '--x'", "--map needs a value").
    QString parse(const QStringList& args);

    bool isSet(const QString& name) const { return m_parser.isSet(name); }
    // The last value given (an option given twice keeps the second).
    QString value(const QString& name) const;
    QStringList values(const QString& name) const;
    const QStringList& plain() const { return m_plain; }
    // A problem with the number of plain arguments: too few says `missing`, too many names the
    // first one too many.
    QString expectPlain(int count, const QString& missing) const;

private:
    QString restored(const QString& argument) const;

    QCommandLineParser m_parser;
    QStringList m_declared; // "--name"
    QStringList m_valued;
    bool m_singleDashIsOption = false;
    QStringList m_originals; // the arguments the parser must not read as options, by placeholder
    QStringList m_plain;
};
