/*
 * Writes a small set of double-entry books into a test database, so that tests can check whether
 * statements drawn from them agree. One chart of accounts and one list of entries serve both
 * branches, the list being built anew for each. A fault changes one account code or one kind and
 * leaves the amounts alone, so every transaction still balances and the totals of the ledger give
 * no hint of it.
 */
#include "ConsistentBooks.h"

namespace {

const std::vector<FixtureAccount>& chart() {
    // Built on the first call and kept until the program ends, so the reference stays valid. Every
    // code that books can post to, those of the faults included, has to stand here.
    static const std::vector<FixtureAccount> accounts{
        {"10101001000", "현금"},
        {"10102001000", "상품"},
        {"10102002000", "상품매입환출및에누리"},
        {"10102004000", "관세환급금(상품)"},
        {"10102005000", "제품"},
        {"10102008000", "원재료"},
        {"10102024000", "재공품"},
        {"20101001000", "외상매입금"},
        {"30101001000", "자본금"},
        {"30301042000", "전기이월이익잉여금"},
        {"40201001000", "상품매출"},
        {"40301001000", "상품매출원가"},
        {"40304001000", "제품매출원가"},
        {"40401001000", "원재료비"},
        {"40403001000", "임금"},
        {"40701001000", "급여"},
    };
    return accounts;
}

// One branch's year: an opening that balances, and a month of trade,
// purchases, manufacture and sales, every entry balanced. Production moves
// the month's manufacturing cost (70,000 raw material, 40,000 labour) into
// 제품 (100,000, kind "5") and 재공품 (10,000).
std::vector<FixtureEntry> books(const QString& branch, Fault fault) {
    const bool faulty = branch == u"00000";
    // A zero goes in as 0, not as NULL. The last argument numbers the transaction, and debits and
    // credits under one number must be equal: number 9 has 100,000 + 10,000 against 70,000 +
    // 40,000.
    const auto at = [&](const char* code, qint64 debit, qint64 credit, const char* kind, int t) {
        return FixtureEntry{QString::fromLatin1(code),
                            debit ? QVariant(debit) : QVariant(0),
                            credit ? QVariant(credit) : QVariant(0),
                            QString::fromLatin1(kind),
                            QStringLiteral("2026"),
                            QStringLiteral("01"),
                            branch,
                            t};
    };
    // With the fault, 상품 ends at 200,000 - 250,000 = -50,000 instead of 250,000, while it and the
    // returns account together still come to 230,000.
    const char* purchased =
        faulty && fault == Fault::PurchaseOnReturnsAccount ? "10102002000" : "10102001000";
    const char* rawBought =
        faulty && fault == Fault::RawMaterialOnRefundAccount ? "10102004000" : "10102008000";
    const char* productionKind = faulty && fault == Fault::ProductionNotOfKind5 ? "1" : "5";
    // clang-format off
    return {
        // Brought forward: 1,380,000 of assets against 780,000 of capital
        // and liabilities; 600,000 of retained earnings.
        at("10101001000", 1000000, 0, "0", 1), at("10102001000", 200000, 0, "0", 1),
        at("10102005000", 100000, 0, "0", 1), at("10102008000", 50000, 0, "0", 1),
        at("10102024000", 30000, 0, "0", 1), at("30101001000", 0, 500000, "0", 1),
        at("20101001000", 0, 280000, "0", 1), at("30301042000", 0, 600000, "0", 1),
        at(purchased, 300000, 0, "5", 2), at("20101001000", 0, 300000, "1", 2),
        at("20101001000", 20000, 0, "1", 3), at("10102002000", 0, 20000, "1", 3),
        at("10101001000", 500000, 0, "1", 4), at("40201001000", 0, 500000, "1", 4),
        at("40301001000", 250000, 0, "1", 5), at("10102001000", 0, 250000, "1", 5),
        at(rawBought, 80000, 0, "5", 6), at("10101001000", 0, 80000, "1", 6),
        at("40401001000", 70000, 0, "1", 7), at("10102008000", 0, 70000, "1", 7),
        at("40403001000", 40000, 0, "1", 8), at("10101001000", 0, 40000, "1", 8),
        at("10102005000", 100000, 0, productionKind, 9), at("10102024000", 10000, 0, "1", 9),
        at("40401001000", 0, 70000, "1", 9), at("40403001000", 0, 40000, "1", 9),
        at("40304001000", 120000, 0, "1", 10), at("10102005000", 0, 120000, "1", 10),
        at("10101001000", 200000, 0, "1", 11), at("40201001000", 0, 200000, "1", 11),
        at("40701001000", 30000, 0, "1", 12), at("10101001000", 0, 30000, "1", 12),
    };
    // clang-format on
}

} // namespace

// Call it once per fixture: addBranches starts again at 01 on each call, so a second call would
// repeat the branch codes and double the entries.
void writeConsistentBooks(FixtureDatabase& db, Fault fault) {
    db.addBranches({QStringLiteral("본사/서울"), QStringLiteral("공장/안산")});
    for (const FixtureAccount& account : chart())
        db.addAccount(account);
    for (const QString& branch : {QStringLiteral("00000"), QStringLiteral("00001")})
        for (const FixtureEntry& entry : books(branch, fault))
            db.addEntry(entry);
}
