#include "exchange/ToolArguments.h"

namespace {
// Stands for an argument the parser must see as a plain argument; no command line holds it.
QString placeholder(qsizetype index) {
    return QStringLiteral("\x01%1").arg(index);
}

bool isPlaceholder(const QString& argument) {
    return argument.startsWith(QLatin1Char('\x01'));
}
} // namespace

void ToolArguments::addFlag(const QString& name) {
    m_parser.addOption(QCommandLineOption(name));
    m_declared << QStringLiteral("--") + name;
}

void ToolArguments::addValued(const QString& name) {
    m_parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));
    m_declared << QStringLiteral("--") + name;
    m_valued << name;
}

QString ToolArguments::parse(const QStringList& args) {
    // The parser would read "-abc" as options, "--" as the end of the options and "--x=1" as an
    // option with a value: only the declared spellings go to it as they are.
    QStringList given{QStringLiteral("ruviziz-tool")};
    for (const QString& argument : args) {
        const bool hidden = argument.startsWith(QLatin1Char('-')) &&
                            (argument.size() > 1 || m_singleDashIsOption) &&
                            !m_declared.contains(argument);
        if (hidden) {
            given << placeholder(m_originals.size());
            m_originals << argument;
        } else {
            given << argument;
        }
    }
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!m_parser.parse(given)) {
        // Every undeclared spelling was hidden, so the only complaint left is a missing value.
        for (const QString& name : m_valued)
            if (args.constLast() == QLatin1String("--") + name)
                return QStringLiteral("--%1 needs a value").arg(name);
        return m_parser.errorText();
    }
    for (const QString& argument : m_parser.positionalArguments()) {
        const QString original = restored(argument);
        if (isPlaceholder(argument) &&
            (m_singleDashIsOption || original.startsWith(QLatin1String("--"))))
            return QStringLiteral("unknown option '%1'").arg(original);
        m_plain << original;
    }
    return {};
}

QString ToolArguments::restored(const QString& argument) const {
    if (!isPlaceholder(argument))
        return argument;
    return m_originals.value(argument.mid(1).toInt());
}

QString ToolArguments::value(const QString& name) const {
    return restored(m_parser.value(name));
}

QStringList ToolArguments::values(const QString& name) const {
    QStringList result;
    for (const QString& value : m_parser.values(name))
        result << restored(value);
    return result;
}

QString ToolArguments::expectPlain(int count, const QString& missing) const {
    if (m_plain.size() < count)
        return missing;
    if (m_plain.size() > count)
        return QStringLiteral("unexpected argument '%1'").arg(m_plain.at(count));
    return {};
}
