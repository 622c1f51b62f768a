/*
 * Finds a band's text by scanning for its name.
 */
#include "ReportElements.h"

const ReportText* ReportBand::text(const QString& wanted) const {
    // By reference: a copy's address would dangle after returning.
    for (const ReportText& t : texts)
        if (t.name == wanted)
            return &t;
    return nullptr;
}
