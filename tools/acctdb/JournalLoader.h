// Loads journal lines into ACCOUNT_JEN_AA in multi-row INSERT statements
// prepared once, so that millions of lines load at the engine's pace; into
// PostgreSQL through COPY, which is several times faster still.
#pragma once

#include "JournalLine.h"

#include <QByteArray>
#include <QVariant>
#include <memory>
#include <vector>

class Connection;
class PreparedStatement;
class CopyStream;

class JournalLoader : public JournalSink {
public:
    // 250 rows of 8 values: under SQL Server's limit of 2100 parameters.
    static constexpr int defaultRowsPerStatement = 250;
    explicit JournalLoader(Connection& connection, int rowsPerStatement = defaultRowsPerStatement);
    // The insert of `rows` lines, with positional placeholders.
    static QString insertStatement(int rows);
    // The statement that starts the copy of the lines on PostgreSQL.
    static QString copyStatement();
    ~JournalLoader() override;

    void add(const JournalLine& line) override;
    // Writes the lines still waiting; call once at the end.
    void finish();

private:
    void flush();
    const QVariant& yearText(int year);

    Connection& m_connection;
    int m_rowsPerStatement;
    std::unique_ptr<CopyStream> m_copy; // PostgreSQL through libpq, else null
    std::unique_ptr<PreparedStatement> m_full;
    std::vector<JournalLine> m_pending;
    std::vector<QVariant> m_codes;
    std::vector<QByteArray> m_copyCodes;
    std::vector<QByteArray> m_copyBranches;
    std::vector<QVariant> m_branches;
    std::vector<QVariant> m_months;
    std::vector<QVariant> m_kinds;
    std::vector<std::pair<int, QVariant>> m_years;
};
