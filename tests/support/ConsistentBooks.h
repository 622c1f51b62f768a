// Small books kept as a bookkeeper keeps them, in which the income
// statement, the balance sheet and the manufacturing cost statement
// reconcile, for two branches; and the single faults that break one link
// each, in the head office's books alone.
#pragma once

#include "FixtureDatabase.h"

// The faults a bookkeeper makes that the list must find, each in one
// line of the books of the head office.
enum class Fault {
    None,
    // The month's production posted to 제품 under another kind than "5".
    ProductionNotOfKind5,
    // A merchandise purchase posted to 상품's purchase-returns account.
    PurchaseOnReturnsAccount,
    // A raw-material purchase posted to the customs duty refund account,
    // which the balance sheet leaves out.
    RawMaterialOnRefundAccount,
};

// The chart of the books and both branches' journal lines, "본사/서울"
// (00000, where `fault` is made) and "공장/안산" (00001).
void writeConsistentBooks(FixtureDatabase& db, Fault fault);
