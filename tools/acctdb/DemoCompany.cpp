#include "DemoCompany.h"

#include "Connection.h"
#include "DatabaseError.h"

DemoCompany::DemoCompany(const DemoOptions& options) : m_options(options) {}

void DemoCompany::write(Connection&) { throw DatabaseError(QStringLiteral("the demo company is not written yet")); }
