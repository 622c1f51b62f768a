#include "JournalLoader.h"

#include "Connection.h"
#include "DemoChart.h"

QString JournalLoader::insertStatement(int rows) {
    QString sql =
        QStringLiteral("INSERT INTO ACCOUNT_JEN_AA (JEN_NO, AC_JENCODE, CR_AMT, DR_AMT, KUBUN_AMT, "
                       "KUBUN_BON, YEAR_CHAR, MONTH_CHAR) VALUES ");
    for (int i = 0; i < rows; ++i)
        sql += i == 0 ? QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?)")
                      : QStringLiteral(", (?, ?, ?, ?, ?, ?, ?, ?)");
    return sql;
}

namespace {

const QString context = QStringLiteral("loading the demo journal");

} // namespace

JournalLoader::JournalLoader(Connection& connection, int rowsPerStatement)
    : m_connection(connection), m_rowsPerStatement(rowsPerStatement) {
    // Texts are made once and shared, so that binding a value copies no text.
    for (const DemoAccount& account : DemoChart::accounts())
        m_codes.emplace_back(account.code);
    for (int b = 0; b < DemoChart::branches().size(); ++b)
        m_branches.emplace_back(QStringLiteral("%1").arg(b, 5, 10, QLatin1Char('0')));
    for (int m = 0; m <= 12; ++m)
        m_months.emplace_back(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    for (char kind = '0'; kind <= '9'; ++kind)
        m_kinds.emplace_back(QString(QLatin1Char(kind)));
    m_pending.reserve(size_t(m_rowsPerStatement));
}

JournalLoader::~JournalLoader() = default;

const QVariant& JournalLoader::yearText(int year) {
    for (const auto& [known, text] : m_years)
        if (known == year)
            return text;
    m_years.emplace_back(year, QVariant(QString::number(year)));
    return m_years.back().second;
}

void JournalLoader::add(const JournalLine& line) {
    m_pending.push_back(line);
    if (int(m_pending.size()) == m_rowsPerStatement)
        flush();
}

void JournalLoader::finish() {
    if (!m_pending.empty())
        flush();
}

void JournalLoader::flush() {
    const bool full = int(m_pending.size()) == m_rowsPerStatement;
    std::unique_ptr<PreparedStatement> rest;
    if (full && !m_full)
        m_full = std::make_unique<PreparedStatement>(m_connection,
                                                     insertStatement(m_rowsPerStatement), context);
    if (!full)
        rest = std::make_unique<PreparedStatement>(m_connection,
                                                   insertStatement(int(m_pending.size())), context);
    PreparedStatement& statement = full ? *m_full : *rest;
    QSqlQuery& query = statement.query();
    int position = 0;
    for (const JournalLine& line : m_pending) {
        query.bindValue(position++, line.transaction);
        query.bindValue(position++, m_codes[size_t(line.account)]);
        query.bindValue(position++, line.debit);
        query.bindValue(position++, line.credit);
        query.bindValue(position++, m_kinds[size_t(line.kind - '0')]);
        query.bindValue(position++, m_branches[size_t(line.branch)]);
        query.bindValue(position++, yearText(line.year));
        query.bindValue(position++, m_months[size_t(line.month)]);
    }
    statement.execute();
    m_pending.clear();
}
