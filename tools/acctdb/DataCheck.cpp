#include "DataCheck.h"

#include "Connection.h"

DataCheckResult DataCheck::run(Connection&) { return {}; }
