// Database URLs, their redaction, the masking of secrets in messages, and
// where the alias "Account" comes from, the alias file included.
#include "DatabaseUrl.h"
#include "AccountAlias.h"
#include "Error.h"

#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace {

// An alias file with `content` and `permissions` in a fresh config folder,
// which becomes $XDG_CONFIG_HOME.
class AliasFolder {
public:
    // The members are built before this body runs, so m_dir already has a path. Both XDG folders
    // move into it, which keeps the user's own alias file and database out of the tests, and
    // ACCOUNT_DB is unset because it would win over the file. The variables belong to the whole
    // process and outlast this object, so each test that resolves an alias makes an AliasFolder
    // first.
    AliasFolder() {
        qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
        qputenv("XDG_DATA_HOME", (m_dir.path() + QStringLiteral("/data")).toUtf8());
        qunsetenv("ACCOUNT_DB");
        QDir().mkpath(m_dir.path() + QStringLiteral("/jaemu"));
    }
    QString file() const { return m_dir.path() + QStringLiteral("/jaemu/aliases.ini"); }
    void write(const QByteArray& content,
               QFileDevice::Permissions permissions = QFileDevice::ReadOwner |
                                                      QFileDevice::WriteOwner) {
        QFile out(file());
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
        out.close();
        // Set explicitly and last, so that the mode is the one asked for whatever the umask; the
        // warning tests depend on the exact bits.
        QVERIFY(out.setPermissions(permissions));
    }
    // The expected default must follow the "/data" given to XDG_DATA_HOME in the constructor;
    // change both together.
    QString embedded() const {
        return QStringLiteral("sqlite:") + m_dir.path() + QStringLiteral("/data/jaemu/account.db");
    }

private:
    // Deletes the folder with its content on destruction, so a path from file() is good only while
    // this object lives.
    QTemporaryDir m_dir;
};

} // namespace

// Three kinds of test share this class. Some hand a string to DatabaseUrl, maskSecrets() or
// OdbcConnectionString and compare the result. Some write an alias file through AliasFolder and
// follow AccountAlias::resolve() from the environment to a url, a source and warnings. The last
// asks AccountAlias::fileWarnings() directly. Environment variables are the state shared between
// tests, so a test that sets ACCOUNT_DB unsets it again at its end.
class DatabaseUrlTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parsesTheThreeForms() {
        const DatabaseUrl sqlite = DatabaseUrl::parse(QStringLiteral("sqlite:/tmp/a b.db"));
        QCOMPARE(sqlite.engine(), DatabaseUrl::Engine::SQLite);
        QCOMPARE(sqlite.sqlitePath(), QStringLiteral("/tmp/a b.db"));
        QCOMPARE(sqlite.dialectFromScheme(), std::optional(SqlDialect::SQLite));

        const DatabaseUrl pg =
            DatabaseUrl::parse(QStringLiteral("postgresql://kim@db.local:5433/account"));
        QCOMPARE(pg.engine(), DatabaseUrl::Engine::PostgreSQL);
        QCOMPARE(pg.host(), QStringLiteral("db.local"));
        QCOMPARE(pg.port(), 5433);
        QCOMPARE(pg.user(), QStringLiteral("kim"));
        QCOMPARE(pg.databaseName(), QStringLiteral("account"));
        QCOMPARE(pg.dialectFromScheme(), std::optional(SqlDialect::PostgreSQL));
        // -1 marks a port the URL does not give; serverAddress() shows the same case as an empty
        // text.
        QCOMPARE(DatabaseUrl::parse(QStringLiteral("postgresql://h/d")).port(), -1);

        // Over ODBC the server decides, not the scheme.
        const DatabaseUrl odbc = DatabaseUrl::parse(QStringLiteral("odbc:DSN=acct;UID=sa"));
        QCOMPARE(odbc.dialectFromScheme(), std::nullopt);
        QCOMPARE(odbc.odbcConnectionString(), QStringLiteral("DSN=acct;UID=sa"));
    }

    // libpq's options are passed on as written, or the URL is refused.
    void postgresOptionsAreKept() {
        // The percent-encoded bytes are UTF-8 and are decoded: %EC%9E%AC%EB%AC%B4%20app becomes
        // "재무 app". The list comparison below also fixes the order of the options, which is the
        // URL's.
        const DatabaseUrl url = DatabaseUrl::parse(QStringLiteral(
            "postgresql://kim@h/"
            "d?sslmode=require&connect_timeout=5&application_name=%EC%9E%AC%EB%AC%B4%20app"));
        QCOMPARE(url.postgresOptions(),
                 (QList<DatabaseUrl::Option>{{"sslmode", "require"},
                                             {"connect_timeout", "5"},
                                             {"application_name", QStringLiteral("재무 app")}}));
        QCOMPARE(url.redacted(), QStringLiteral("postgresql://kim@h/d?sslmode=require&connect_"
                                                "timeout=5&application_name=재무 app"));
    }

    void rejectsMalformedUrls_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown scheme") << "mysql://h/d"
                                        << "must begin with";
        QTest::newRow("no file") << "sqlite:"
                                 << "names no file";
        // Host without database; the next row is the reverse. Both parts are required.
        QTest::newRow("no database") << "postgresql://host"
                                     << "not of the form";
        QTest::newRow("no host") << "postgresql:///db"
                                 << "not of the form";
        QTest::newRow("empty odbc") << "odbc:  "
                                    << "no connection string";
        QTest::newRow("bare path") << "/tmp/account.db"
                                   << "must begin with";
        QTest::newRow("option not of libpq's form") << "postgresql://h/d?ssl-mode=require"
                                                    << "\"ssl-mode\" is not a libpq";
        // The host has its place before the path. A second one in the query would leave two
        // answers to which server is meant.
        QTest::newRow("host in the query") << "postgresql://h/d?host=other"
                                           << "\"host\" is not taken";
        QTest::newRow("password in the query") << "postgresql://h/d?password=x"
                                               << "\"password\" is not taken";
        QTest::newRow("option twice") << "postgresql://h/d?sslmode=require&sslmode=disable"
                                      << "given twice";
        QTest::newRow("semicolon in a value") << "postgresql://h/d?application_name=a;b"
                                              << "cannot pass on";
    }
    void rejectsMalformedUrls() {
        QFETCH(QString, url);
        QFETCH(QString, message);
        try {
            DatabaseUrl::parse(url);
            QFAIL("accepted");
        } catch (const Error& e) {
            // parse() alone knows no source and reports Usage; the same mistake read from an alias
            // file becomes Input in badUrlNamesItsSource().
            QCOMPARE(e.kind(), Error::Kind::Usage);
            QVERIFY2(e.message().contains(message), qPrintable(e.message()));
        }
    }

    void neverShowsAPassword_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("holdsPassword");
        QTest::newRow("postgresql") << "postgresql://kim:s3cret@h:5432/d"
                                    << "postgresql://kim:***@h:5432/d" << true;
        // Unlike password, sslpassword is accepted as an option, so the redaction has to reach
        // into the query as well.
        QTest::newRow("postgresql sslpassword")
            << "postgresql://kim@h/d?sslmode=verify-full&sslpassword=k3y"
            << "postgresql://kim@h/d?sslmode=verify-full&sslpassword=***" << true;
        QTest::newRow("postgresql without") << "postgresql://kim@h/d"
                                            << "postgresql://kim@h/d" << false;
        QTest::newRow("odbc PWD") << "odbc:DSN=a;UID=sa;PWD=s3cret;X=1"
                                  << "odbc:DSN=a;UID=sa;PWD=***;X=1" << true;
        // Braces make the ';' part of the value, so masking up to the first ';' would leave
        // "cret}" in view.
        QTest::newRow("odbc braces") << "odbc:Driver={FreeTDS};Password={s3;cret}"
                                     << "odbc:Driver={FreeTDS};Password=***" << true;
        // Inside braces "}}" is one literal brace, so the value runs on past "}}b;c" to the last
        // brace. The key is found in lower case and with a blank before '=', and is shown as
        // written.
        QTest::newRow("odbc braces with }}") << "odbc:Server=h,1433;pwd = {a}}b;c};Database=x"
                                             << "odbc:Server=h,1433;pwd =***;Database=x" << true;
        // "ss" and "wd" have no '=', so they are taken as the rest of the password; the next
        // attribute with a key, Database=x, ends it.
        QTest::newRow("odbc PWD with an unbraced ;")
            << "odbc:DSN=a;UID=sa;PWD=pa;ss;wd;Database=x"
            << "odbc:DSN=a;UID=sa;PWD=***;Database=x" << true;
        QTest::newRow("odbc without") << "odbc:DSN=a;UID=sa"
                                      << "odbc:DSN=a;UID=sa" << false;
    }
    void neverShowsAPassword() {
        QFETCH(QString, url);
        QFETCH(QString, shown);
        QFETCH(bool, holdsPassword);
        const DatabaseUrl parsed = DatabaseUrl::parse(url);
        QCOMPARE(parsed.redacted(), shown);
        QCOMPARE(parsed.holdsPassword(), holdsPassword);
    }

    // Masking goes by where a password stands, not by its letters: a
    // password "a" must leave the word "database" alone.
    void masksSecretsByStructure_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("masked");
        // Everything is called "a", yet no user info has a ':' and no key names a password, so the
        // text comes back unchanged.
        QTest::newRow("other words untouched")
            << "database a (postgresql://a@a/a): password authentication failed for user \"a\""
            << "database a (postgresql://a@a/a): password authentication failed for user \"a\"";
        // Only what stands between ':' and '@' goes, although user, password and database are the
        // same letter.
        QTest::newRow("url user info") << "could not reach postgresql://a:a@db/a"
                                       << "could not reach postgresql://a:***@db/a";
        QTest::newRow("odbc string echoed")
            << "[unixODBC] DRIVER={FreeTDS};UID=sa;PWD={x;y}};z};DATABASE=acct"
            << "[unixODBC] DRIVER={FreeTDS};UID=sa;PWD=***;DATABASE=acct";
        QTest::newRow("odbc plain value") << "Password=hunter2;Server=h"
                                          << "Password=***;Server=h";
        // In the text itself the value is 'it\'s'. The backslash escapes the inner quote, so the
        // value ends at the quote after "s"; stopping at the first would leave "s'" readable.
        QTest::newRow("libpq conninfo quoted") << "host='h' password='it\\'s' dbname='d'"
                                               << "host='h' password=*** dbname='d'";
        QTest::newRow("sslpassword") << "sslpassword=k3y"
                                     << "sslpassword=***";
    }
    void masksSecretsByStructure() {
        QFETCH(QString, text);
        QFETCH(QString, masked);
        QCOMPARE(maskSecrets(text), masked);
    }

    // The old UID and PWD are removed and the new ones put at the end. Braces keep ';' as data and
    // '}' is doubled: p;w}d becomes {p;w}}d}. Without braces the password would end at its ';'.
    void odbcCredentialsGoInBraces() {
        const QString text = OdbcConnectionString::withCredentials(
            QStringLiteral("DRIVER={FreeTDS};SERVER=h,1433;UID=old;PWD=old;DATABASE=acct"),
            QStringLiteral("kim"), QStringLiteral("p;w}d"));
        QCOMPARE(text, QStringLiteral(
                           "DRIVER={FreeTDS};SERVER=h,1433;DATABASE=acct;UID=kim;PWD={p;w}}d}"));
        // Splitting gives five attributes, not six, since the ';' inside the braces divides
        // nothing. The value comes back in its raw form, braces and doubling included.
        const auto attributes = OdbcConnectionString::split(text);
        QCOMPARE(attributes.size(), 5);
        QCOMPARE(attributes.last().second, QStringLiteral("{p;w}}d}"));
    }

    // Command line, then environment, then the user's file, then the system's
    // file (not writable here), then the embedded default.
    void aliasResolutionOrder() {
        AliasFolder folder;
        AliasResolution r = AccountAlias::resolve({});
        // A machine that has a system-wide alias file never reaches the embedded default, so the
        // check is left out there.
        if (!QFile::exists(AccountAlias::systemConfigFile())) {
            QVERIFY(r.isEmbeddedDefault);
            QCOMPARE(r.url, folder.embedded());
        }
        folder.write("[Account]\nurl=postgresql://h/fromfile\n");
        r = AccountAlias::resolve({});
        QCOMPARE(r.url, QStringLiteral("postgresql://h/fromfile"));
        QCOMPARE(r.source, folder.file());

        // The alias file is still in place, so each step here shows one source winning over all
        // those set before it.
        qputenv("ACCOUNT_DB", "sqlite:/env.db");
        QCOMPARE(AccountAlias::resolve({}).url, QStringLiteral("sqlite:/env.db"));
        QCOMPARE(AccountAlias::resolve(QStringLiteral("sqlite:/cli.db")).url,
                 QStringLiteral("sqlite:/cli.db"));
        qunsetenv("ACCOUNT_DB");
    }

    // Where a message that the server did not answer says it looked.
    void serverAddressAsTheUrlGivesIt_data() {
        // An empty text means the URL does not give that part; no default such as 5432 is filled
        // in.
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("dataSource");
        QTest::newRow("postgresql") << "postgresql://kim@db1:5433/books"
                                    << "db1"
                                    << "5433"
                                    << "";
        QTest::newRow("postgresql, default port") << "postgresql://db1/books"
                                                  << "db1"
                                                  << ""
                                                  << "";
        // SQL Server's form packs the whole address into one value: the "tcp:" prefix is dropped,
        // the port follows the comma, and the instance name stays with the host.
        QTest::newRow("SQL Server, comma")
            << "odbc:DRIVER={ODBC Driver 18 for SQL Server};SERVER=tcp:db1\\BOOKS,1433;UID=a"
            << "db1\\BOOKS"
            << "1433"
            << "";
        QTest::newRow("FreeTDS, PORT") << "odbc:DRIVER={FreeTDS};Server={db1};Port=1444;UID=a"
                                       << "db1"
                                       << "1444"
                                       << "";
        // With a DSN the host is in the ODBC configuration, not in the URL, so only the data
        // source's name can be given.
        QTest::newRow("data source") << "odbc:DSN=books;UID=a"
                                     << ""
                                     << ""
                                     << "books";
        QTest::newRow("sqlite") << "sqlite:/a.db"
                                << ""
                                << ""
                                << "";
    }
    void serverAddressAsTheUrlGivesIt() {
        QFETCH(QString, url);
        const DatabaseUrl::ServerAddress address = DatabaseUrl::parse(url).serverAddress();
        // QTEST compares with the current row's column of that name, so these three columns need
        // no QFETCH.
        QTEST(address.host, "host");
        QTEST(address.port, "port");
        QTEST(address.dataSource, "dataSource");
    }

    // The url is read whole, as written: a SQL Server URL's ';' and ','
    // are data, not a comment and a list.
    void aliasFileValuesAreReadAsWritten_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("url");
        const QString tds = QStringLiteral(
            "odbc:DRIVER={FreeTDS};SERVER=db1,1433;DATABASE=acct;ClientCharset=UTF-8");
        // prepend() puts header and key in front of the url's bytes, so one text serves as both
        // input and expected value.
        QTest::newRow("semicolons and a comma") << tds.toUtf8().prepend("[Account]\nurl = ") << tds;
        // Several hazards at once: the BOM must not hide the first line, [Other]'s url must not be
        // taken, and the blanks and carriage return around the value must go while the '=' inside
        // it stays.
        QTest::newRow("comments, other sections, CRLF, BOM")
            << QByteArray("\xEF\xBB\xBF; alias of the books\r\n[Other]\r\nurl=sqlite:/no.db\r\n"
                          "# the company's server\r\n[Account]\r\n  "
                          "url=postgresql://h/d?sslmode=require  \r\n")
            << QStringLiteral("postgresql://h/d?sslmode=require");
        QTest::newRow("quoted whole") << QByteArray("[Account]\nurl=\"odbc:DSN=a;UID=b\"\n")
                                      << QStringLiteral("odbc:DSN=a;UID=b");
        // "note" is passed over, and URL counts as url. A key that looks like url misspelt is
        // refused instead; see "misspelt url" below.
        QTest::newRow("other keys beside") << QByteArray("[Account]\nnote=x\nURL=sqlite:/a.db\n")
                                           << QStringLiteral("sqlite:/a.db");
    }
    void aliasFileValuesAreReadAsWritten() {
        QFETCH(QByteArray, content);
        QFETCH(QString, url);
        AliasFolder folder;
        folder.write(content);
        QCOMPARE(AccountAlias::resolve({}).url, url);
    }

    // An alias file that exists is used or refused, never passed over to a
    // fall-back; the error names the file.
    void brokenAliasFileIsAnError_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("no url") << QByteArray("[Account]\nuser=kim\n")
                                << "has no url in section [Account]";
        QTest::newRow("url in another section")
            << QByteArray("[Books]\nurl=sqlite:/a.db\n") << "has no url in section [Account]";
        QTest::newRow("empty file") << QByteArray() << "has no url";
        QTest::newRow("not key = value")
            << QByteArray("[Account]\nurl sqlite:/a.db\n") << "line 2: expected";
        QTest::newRow("open section") << QByteArray("[Account\nurl=sqlite:/a.db\n") << "line 1";
        QTest::newRow("two urls") << QByteArray("[Account]\nurl=sqlite:/a.db\nurl=sqlite:/b.db\n")
                                  << "line 3: [Account] has a second url";
        QTest::newRow("empty url") << QByteArray("[Account]\nurl=\n") << "url is empty";
        // A misspelt section or key names itself and its line, as [Company]'s keys do.
        QTest::newRow("misspelt section")
            << QByteArray("; the books\n[Acount]\nurl=sqlite:/a.db\n")
            << "line 2: section \"[Acount]\" looks like [Account] misspelt";
        // "ulr" is refused at its own line, where "user" in the first row is passed over and only
        // the missing url is reported.
        QTest::newRow("misspelt url") << QByteArray("[Account]\nulr = sqlite:/a.db\n")
                                      << "line 2: [Account] has no key \"ulr\"; did you mean url?";
        QTest::newRow("misspelt company section")
            << QByteArray("[Account]\nurl=sqlite:/a.db\n[Compnay]\nname=x\n")
            << "line 3: section \"[Compnay]\" looks like [Company] misspelt";
        // The bytes C0 and C1 never occur in valid UTF-8, so no decoder can take them for a
        // character.
        QTest::newRow("not UTF-8")
            << QByteArray("[Account]\nurl=sqlite:/\xc0\xc1.db\n") << "not UTF-8";
    }
    void brokenAliasFileIsAnError() {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        AliasFolder folder;
        folder.write(content);
        try {
            AccountAlias::resolve({});
            QFAIL("resolved");
        } catch (const Error& e) {
            QCOMPARE(e.kind(), Error::Kind::Input);
            QVERIFY2(e.message().contains(folder.file()), qPrintable(e.message()));
            QVERIFY2(e.message().contains(message), qPrintable(e.message()));
        }
    }

    // A folder of that name exists but cannot be read as a file; resolve() must throw and not fall
    // back to the embedded default.
    void unreadableAliasFileIsAnError() {
        AliasFolder folder;
        QVERIFY(QDir().mkpath(folder.file())); // a folder where the file should be
        QVERIFY_THROWS_EXCEPTION(Error, AccountAlias::resolve({}));
    }

    // A bad URL says where it came from.
    void badUrlNamesItsSource() {
        AliasFolder folder;
        folder.write("[Account]\nurl=mysql://h/d\n");
        try {
            AccountAlias::resolve({}).parsed();
            QFAIL("parsed");
        } catch (const Error& e) {
            // The source decides the kind: Input for a file, Usage for the environment variable
            // further down, which wins over the file still lying there.
            QCOMPARE(e.kind(), Error::Kind::Input);
            QVERIFY2(e.message().startsWith(QStringLiteral("alias file ") + folder.file()),
                     qPrintable(e.message()));
        }
        qputenv("ACCOUNT_DB", "mysql://h/d");
        try {
            AccountAlias::resolve({}).parsed();
            QFAIL("parsed");
        } catch (const Error& e) {
            QCOMPARE(e.kind(), Error::Kind::Usage);
            QVERIFY2(e.message().startsWith(QStringLiteral("ACCOUNT_DB: ")),
                     qPrintable(e.message()));
        }
        qunsetenv("ACCOUNT_DB");
    }

    // A password in a file that others can read gets a warning; the same
    // file kept to its owner, or one without a password, gets none.
    void readableAliasFileWithPasswordWarns_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("permissions");
        QTest::addColumn<bool>("warns");
        // Modes travel through the table as int and are cast back to Permissions in the test.
        // owner is 0600, others is 0644.
        const int owner = int(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const int others = owner | int(QFileDevice::ReadGroup | QFileDevice::ReadOther);
        const QByteArray pwd("[Account]\nurl=odbc:DRIVER={FreeTDS};SERVER=h,1433;UID=sa;PWD=x\n");
        const QByteArray none("[Account]\nurl=postgresql://kim@h/d\n");
        QTest::newRow("password, readable by others") << pwd << others << true;
        QTest::newRow("password, group only")
            << QByteArray("[Account]\nurl=postgresql://kim:x@h/d\n")
            << int(owner | int(QFileDevice::ReadGroup)) << true;
        QTest::newRow("password, owner only") << pwd << owner << false;
        QTest::newRow("no password, readable by others") << none << others << false;
        // A password is not the only reason to warn: whoever can write the file can point the
        // alias at another database.
        QTest::newRow("no password, writable by the group")
            << none << int(others | int(QFileDevice::WriteGroup)) << true;
        QTest::newRow("no password, writable by all")
            << none << int(others | int(QFileDevice::WriteOther)) << true;
    }
    void readableAliasFileWithPasswordWarns() {
        QFETCH(QByteArray, content);
        QFETCH(int, permissions);
        QFETCH(bool, warns);
        AliasFolder folder;
        folder.write(content, QFileDevice::Permissions(permissions));
        const AliasResolution r = AccountAlias::resolve({});
        QCOMPARE(r.warnings.size(), warns ? 1 : 0);
        if (warns) {
            QVERIFY(r.warnings.first().contains(folder.file()));
            QVERIFY(!r.warnings.first().contains(QStringLiteral("x\n")));
        }
    }

    // The advice fits the file: the user's own is kept to its owner, the
    // machine's, which every user reads, holds no password at all; a file
    // of another user than root or the reader is named.
    void aliasFileAdvice() {
        AliasFolder folder;
        folder.write("[Account]\nurl=postgresql://kim:x@h/d\n",
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                         QFileDevice::ReadOther);
        const QString file = folder.file();
        // As the calls here use them, the first flag marks the machine's file and the second says
        // that the url holds a password. resolve() is left out so that the machine's case can be
        // tried on a file the test can write.
        const QStringList own = AccountAlias::fileWarnings(file, false, true);
        QCOMPARE(own.size(), 1);
        QVERIFY2(own.first().contains(QStringLiteral("(chmod 600 %1)").arg(file)),
                 qPrintable(own.first()));
        const QStringList machine = AccountAlias::fileWarnings(file, true, true);
        QCOMPARE(machine.size(), 1);
        QVERIFY2(!machine.first().contains(QStringLiteral("chmod")), qPrintable(machine.first()));
        QVERIFY2(machine.first().contains(QStringLiteral("leave the password out")),
                 qPrintable(machine.first()));
        // Being readable by all is no reason by itself: without a password, mode 0644 gives no
        // warning.
        QCOMPARE(AccountAlias::fileWarnings(file, true, false), QStringList());
        if (::geteuid() != 0)
            return; // a file of another user is made by root only
        // Any uid does that is neither root's nor the reader's, and the reader is root at this
        // point. The flags below say there is no password, so the one warning can come only from
        // the owner.
        QVERIFY(::chown(QFile::encodeName(file).constData(), 54321, 54321) == 0);
        const QStringList other = AccountAlias::fileWarnings(file, false, false);
        QCOMPARE(other.size(), 1);
        QVERIFY2(other.first().contains(QStringLiteral("belongs to another user (uid 54321)")),
                 qPrintable(other.first()));
        QVERIFY(::chown(QFile::encodeName(file).constData(), 0, 0) == 0);
        QCOMPARE(AccountAlias::fileWarnings(file, false, false), QStringList());
    }
};

// Makes a main() with a QCoreApplication, no display needed. The .moc file has to be included
// below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(DatabaseUrlTest)
#include "DatabaseUrlTest.moc"
