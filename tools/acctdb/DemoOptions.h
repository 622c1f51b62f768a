// What the demo company is made of: its seed, size and years. The company
// and its journal generator both take it.
#pragma once

#include <QDate>
#include <QtGlobal>

struct DemoOptions {
    quint64 seed = 1;
    qint64 entries = 0; // about this many journal lines; 0 for the default size
    int fromYear = 0;   // 0: three years before today's year
    QDate today = QDate::currentDate();
};
