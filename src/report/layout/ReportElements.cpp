#include "ReportElements.h"

const ReportText* ReportBand::text(const QString& name) const {
    for (const ReportText& t : texts)
        if (t.name == name)
            return &t;
    return nullptr;
}
