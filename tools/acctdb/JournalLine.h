// One line of the demo journal as the generator produces it, and the place
// it goes to (the database loader, or a test that inspects the lines).
#pragma once

#include <QtGlobal>

struct JournalLine {
    qint64 transaction = 0; // JEN_NO
    int account = 0;        // position in DemoChart::accounts()
    qint64 debit = 0;       // CR_AMT
    qint64 credit = 0;      // DR_AMT
    char kind = '1';        // KUBUN_AMT
    int branch = 0;         // position in the branch list; KUBUN_BON
    int year = 0;
    int month = 0;
};

class JournalSink {
public:
    virtual ~JournalSink() = default;
    virtual void add(const JournalLine& line) = 0;
};
