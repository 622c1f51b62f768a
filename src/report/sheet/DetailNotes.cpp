/*
 * Puts the result of a line's reconciliation into Korean sentences. detailNotes picks the case: an
 * account line gets its verdict from reconciliationText, followed by its links, while a heading
 * line gets one fixed sentence that depends on whether it has accounts under it.
 * reconciliationText names each matched sum through sumRelationText. Nothing is reconciled here:
 * the verdict and the relations arrive ready made.
 */
#include "DetailNotes.h"

namespace {

// Null and zero both count as no amount here, whereas shown() keeps them apart as 없음 and 0.
bool isEmpty(const OptionalAmount& amount) {
    return !amount || amount->isZero();
}

// Written out in full for the list, with zero as 0 (the display format
// would show it as empty text).
QString shown(const OptionalAmount& amount) {
    if (!amount)
        return QStringLiteral("없음");
    return amount->isZero() ? QStringLiteral("0") : amount->displayText();
}

} // namespace

QString sumRelationText(const SumRelation& relation) {
    const bool negated = relation.negated;
    switch (relation.sum) {
    case SumRelation::Sum::Debits:
        return negated ? QStringLiteral("−(차변 합계)") : QStringLiteral("차변 합계");
    case SumRelation::Sum::Credits:
        return negated ? QStringLiteral("−(대변 합계)") : QStringLiteral("대변 합계");
    // Negating a difference swaps its operands, so no minus sign goes in front: with debits 300
    // and credits 500, 대변 − 차변 gives 200.
    case SumRelation::Sum::Balance:
        return negated ? QStringLiteral("대변 − 차변") : QStringLiteral("차변 − 대변");
    }
    return {};
}

QString reconciliationText(const Reconciliation& reconciliation, const StatementRow& line,
                           const StatementDescriptor* statement) {
    const auto word = [statement](int amount) {
        return statement ? statement->lineAmountWord(amount)
                         : StatementDescriptor().lineAmountWord(amount);
    };
    using Verdict = Reconciliation::Verdict;
    switch (reconciliation.verdict) {
    case Verdict::Nothing:
        return QStringLiteral("이 줄에는 금액이 없고, 이 계정의 전표에도 금액이 없습니다.");
    case Verdict::NotReconciled:
        return QStringLiteral("맞지 않음: 이 줄의 금액은 이 계정 자신의 전표의 합이 아닙니다. "
                              "연결 코드로 다른 계정의 전표를 읽거나, 여러 선택의 합(다른 "
                              "계정에서 옮겨 온 금액, 대차 차액)으로 계산되는 줄입니다.");
    case Verdict::Reconciled:
        break;
    }
    const std::optional<SumRelation>& subtotal = reconciliation.subtotal;
    const std::optional<SumRelation>& total = reconciliation.total;
    if (isEmpty(line.subtotal) && isEmpty(line.total))
        return QStringLiteral("맞음: 이 줄에 금액이 없고, %1도 %2입니다.")
            .arg(sumRelationText(*subtotal), QStringLiteral("0"));
    // Each amount is listed only if it has a relation of its own. A subtotal of 1500 that equals
    // the debits, with no relation for the total, gives "맞음: 소계 1,500 = 차변 합계." when the word is
    // 소계.
    QStringList parts;
    if (subtotal)
        parts << QStringLiteral("%1 %2 = %3")
                     .arg(word(0), shown(line.subtotal), sumRelationText(*subtotal));
    if (total)
        parts << QStringLiteral("%1 %2 = %3")
                     .arg(word(1), shown(line.total), sumRelationText(*total));
    return QStringLiteral("맞음: ") + parts.join(QStringLiteral(", ")) + u'.';
}

QStringList detailNotes(const LineDetail& detail) {
    if (!detail.isHeading())
        return QStringList{reconciliationText(detail.reconciliation, detail.line,
                                              detail.statement.statement)} +
               detail.links;
    if (detail.accounts.empty())
        return {QStringLiteral("이 줄 아래에는 계정 줄이 없습니다. 위의 여러 구역의 전표에서 "
                               "다시 계산되는 결과 줄입니다.")};
    return {QStringLiteral("이 줄의 금액은 아래 계정들의 전표에서 계정 구분, 잔액 구분과 연결 "
                           "코드에 따라 다시 계산됩니다. 아래 금액의 단순한 합과 다를 수 "
                           "있습니다.")};
}
