/*
 * Turns a program's arguments into option values and positional arguments, raising usage errors in
 * our own wording where it can. The constructor first catches missing or unwanted values, then
 * lets Qt parse, then checks for repeats and stores each value under its option's first name.
 * Lookups resolve a name through the same option list, so any alias finds the value. The help
 * check reads the raw arguments and needs no constructed object, so it can run before the
 * constructor has a chance to throw.
 */
#include "CommandLine.h"
#include "MessageLanguage.h"

#include "Error.h"

#include <QCommandLineParser>

namespace {

QString dashed(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

const CommandLine::Option* findOption(const std::vector<CommandLine::Option>& options,
                                      const QString& name) {
    for (const CommandLine::Option& option : options)
        if (option.names.contains(name))
            return &option;
    return nullptr;
}

// The name of an argument that is an option ("--year=2026" -> "year"), or
// empty for one that is not.
QString optionName(const QString& argument) {
    // A lone "-" is too short to name an option and "--" only ends them, so both give an empty
    // name.
    if (argument.size() < 2 || !argument.startsWith(u'-') || argument == QLatin1String("--"))
        return {};
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    return name.section(u'=', 0, 0);
}

} // namespace

bool CommandLine::asksFor(const QStringList& arguments, const std::vector<Option>& options,
                          const QStringList& names) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        // An argument with "=" carries its own value, so there is no following one to skip.
        // "--help=1" is not a request for help either; the constructor rejects it as a flag given
        // a value.
        if (argument.contains(u'='))
            continue;
        const QString name = optionName(argument);
        if (names.contains(name))
            return true;
        // In "--output -h" the step past the value keeps "-h" from being taken for help. The
        // constructor's first loop skips values the same way, and the two must stay in agreement.
        if (const Option* option = findOption(options, name); option && option->takesValue)
            ++i; // its value, whatever it looks like
    }
    return false;
}

CommandLine::CommandLine(const QStringList& arguments, const std::vector<Option>& options)
    : m_options(options) {
    // What Qt's parser would report in its own words, said in ours first:
    // a missing value and a value given to a flag.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        const Option* option = findOption(options, optionName(argument));
        if (!option)
            continue;
        const bool inlineValue = argument.contains(u'=');
        // The next argument counts as the value even if it starts with a dash, so only an option
        // standing last can lack one.
        if (option->takesValue && !inlineValue) {
            if (i + 1 >= arguments.size())
                throw Error::usage(translated("CommandLine", "option %1 needs %2")
                                       .arg(dashed(optionName(argument)), option->valueName));
            ++i; // the value, whatever it looks like
        } else if (!option->takesValue && inlineValue) {
            throw Error::usage(
                translated("CommandLine", "%1 takes no value").arg(dashed(optionName(argument))));
        }
    }

    QCommandLineParser parser;
    // Makes "-year" mean the same as "--year" instead of a bundle of one-letter options, which
    // matches optionName dropping one dash or two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const Option& option : options) {
        QCommandLineOption qtOption(option.names);
        // A value name is what makes Qt treat the option as taking a value; without one it is a
        // flag.
        if (option.takesValue)
            qtOption.setValueName(QStringLiteral("value"));
        parser.addOption(qtOption);
    }
    // parse() reports failure by its result, whereas process() would print Qt's message and exit
    // the program itself.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            // The argument as typed, so that the message shows what to fix.
            QString typed = dashed(unknown.front());
            for (qsizetype i = 1; i < arguments.size(); ++i)
                if (optionName(arguments.at(i)) == unknown.front()) {
                    typed = arguments.at(i);
                    break;
                }
            throw Error::usage(
                translated("CommandLine", "unknown option %1; see --help").arg(quotedInput(typed)));
        }
        throw Error::usage(oneLine(parser.errorText()));
    }
    for (const Option& option : options) {
        // Qt lists a name for each occurrence, so "-o a --output b" counts 2 for the one option,
        // its aliases added together.
        qsizetype given = 0;
        for (const QString& name : parser.optionNames())
            given += option.names.contains(name);
        if (given > 1)
            throw Error::usage(translated("CommandLine", "%1 is given twice; give it once")
                                   .arg(dashed(option.names.front())));
        // A flag is stored with an empty string: being present in the map is what marks an option
        // as given.
        if (given == 1)
            m_values[option.names.front()] =
                option.takesValue ? parser.value(option.names.front()) : QString();
    }
    m_positional = parser.positionalArguments();
}

bool CommandLine::isSet(const QString& name) const {
    const Option* option = findOption(m_options, name);
    return option && m_values.count(option->names.front()) > 0;
}

// An empty result can mean an unknown name, an option not given, a flag or an empty value; isSet
// tells a given option from one left out.
QString CommandLine::value(const QString& name) const {
    const Option* option = findOption(m_options, name);
    if (!option)
        return {};
    const auto found = m_values.find(option->names.front());
    return found == m_values.end() ? QString() : found->second;
}
