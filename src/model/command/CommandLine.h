// The command line of the four programs, read by one parser: options as
// --name value or --name=value (a one-letter name also as -n value),
// -h and --help, --version, "--" ending the options. Each is given at most
// once: a script that says --output twice means one of them by mistake.
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

class CommandLine {
public:
    struct Option {
        QStringList names; // without dashes: {"output", "o"}
        bool takesValue = false;
        QString valueName = QStringLiteral("a value"); // "option --database needs a URL"
    };

    // Reads `arguments` (the first is the program's name) against
    // `options`. Throws Error (usage), in our words: an unknown option, an
    // option without its value, a value given to an option that takes
    // none, an option given twice.
    CommandLine(const QStringList& arguments, const std::vector<Option>& options);

    // By any of the option's names.
    bool isSet(const QString& name) const;
    QString value(const QString& name) const;
    // The arguments that are not options, in order.
    const QStringList& positional() const { return m_positional; }
    // One of `names` (-h, --help, --version) is among the options, not the
    // value of another (--output -h names a file): a request for help stands
    // even when other arguments are wrong.
    static bool asksFor(const QStringList& arguments, const std::vector<Option>& options,
                        const QStringList& names);

private:
    std::map<QString, QString> m_values; // first name of each option given -> value
    std::vector<Option> m_options;
    QStringList m_positional;
};
