// A realistic demo company for trying the programs: a Korean trading and
// manufacturing company with a full chart of accounts, three or more
// branches and a double-entry journal, the same for the same seed.
#pragma once

#include <QDate>
#include <QtGlobal>

class Connection;

struct DemoOptions {
    quint64 seed = 1;
    qint64 entries = 0;     // about this many journal lines; 0 for the default size
    int fromYear = 0;       // 0: three years before today's year
    QDate today = QDate::currentDate();
};

class DemoCompany {
public:
    explicit DemoCompany(const DemoOptions& options);
    // Fills empty tables (created by Schema) with the company.
    void write(Connection& connection);

private:
    DemoOptions m_options;
};
