/*
 * Prepares the account table for a statement run and puts it back afterwards. A run inserts the
 * heading accounts, sets Jan_Check first by account class and then from code lists, and fills the
 * four link columns; the reset deletes the headings and writes fixed resting values, which
 * isAtRest looks for. The run exists in two forms that must stay in step: prepared statements
 * executed row by row, and a few statements with literal values. Texts are written for the shared
 * table and renamed just before use, and the same builders supply the listings.
 */
#include "AccountAttributeHolder.h"

#include "Connection.h"

#include <QHash>
#include <QStringList>

namespace {

// Names no Serial_No, the column whose NULL deleteHeadingRows tests together with the code to find
// these rows again. Another column added here also needs a value in pKubun_SSSSS and in
// headingInsert, the literal form of this insert.
const QString insertHeading =
    QStringLiteral("  Insert  Into  Test_Ac_Code    (                                              "
                   "                       \n"
                   "                A_Kubun,     B_Kubun,       C_Kubun,             D_Kubun,      "
                   "     E_Kubun,          \n"
                   "                Ac_Code,     Ac_Name,       Ac_Name_SiSan,       Ac_Name_Gita  "
                   "                       \n"
                   "                                )                                              "
                   "                       \n"
                   "     Values  (                                                                 "
                   "                       \n"
                   "                :tbA_Kubun,  :tbB_Kubun,    :tbC_Kubun,          :tbD_Kubun,   "
                   "     :tbE_Kubun,       \n"
                   "                :tbAc_Code,  :tbAc_Name,    :tbAc_Name_SiSan,    "
                   ":tbAc_Name_Gita                      \n"
                   "             )                                                                 "
                   "                       \n");

// A class update is this head, the conditions of one ClassUpdate and classUpdateTail, joined as
// plain text. fewStatements replaces the :tbJan_Check placeholder by its name, so renaming it here
// means renaming it there.
const QString classUpdateHead =
    QStringLiteral("    UpDate         Test_Ac_Code                                         \n"
                   "            Set    Jan_Check  =  :tbJan_Check                           \n");
// Completes the WHERE that the conditions leave open, and so limits every class update to accounts
// that have a Code_Kubun.
const QString classUpdateTail =
    QStringLiteral("                   Code_Kubun  Is  Not  Null                            \n");

// One class of accounts and the Jan_Check value it gets. The conditions must start with Where and
// end with And, because classUpdateTail adds the last condition.
struct ClassUpdate {
    QString conditions;
    QString balanceType;
};

// No account matches two entries: the two for A_Kubun '4' list different B_Kubun values, so the
// order of the four does not matter. An account of class '4' with a B_Kubun in neither list, such
// as '06' or '08', keeps the Jan_Check it had.
const ClassUpdate classUpdates[] = {
    {QStringLiteral("    Where          A_Kubun  IN   ('1')          And                   \n"),
     QStringLiteral("10")},
    {QStringLiteral(
         "    Where          A_Kubun  IN   ('4')          And                   \n"
         "                   B_Kubun  IN   ('03','04','05','07','10','13','15')   And       \n"),
     QStringLiteral("10")},
    {QStringLiteral("    Where          A_Kubun  IN   ('2','3')          And             \n"),
     QStringLiteral("50")},
    {QStringLiteral("    Where          A_Kubun  IN   ('4')          And                   \n"
                    "                   B_Kubun  IN   ('01','02','09','12')  And     \n"),
     QStringLiteral("50")},
};

// Has no test on Code_Kubun, unlike the class updates, so a listed account gets its type even
// where Code_Kubun is NULL.
const QString listUpdate =
    QStringLiteral("    UpDate         Test_Ac_Code                               \n"
                   "            Set    Jan_Check  =  :tbJan_Check                 \n"
                   "    Where          Ac_Code    =  :tbAc_Code                   \n");

// Writes all four links of an account together; linkedCodes does the same for many accounts at
// once and must cover the same columns.
const QString linkUpdate =
    QStringLiteral("    UpDate         Test_Ac_Code                                      \n"
                   "            Set    The_Code          =  :tbThe_Code,                 \n"
                   "                   Code_MoveCode     =  :tbCode_MoveCode,            \n"
                   "                   Code_TwoMove      =  :tbCode_TwoMove,             \n"
                   "                   Code_ThreeMove    =  :tbCode_ThreeMove            \n"
                   "    Where          Ac_Code           =  :tbAc_Code                   \n");

QString headingCodeList() {
    QStringList holders;
    // The number is padded to three digits, giving :tbHeading000, :tbHeading001 and so on.
    // bindHeadingCodes builds the same names without the colon, so the two formats have to change
    // together.
    for (size_t i = 0; i < headingAccounts().size(); ++i)
        holders << QStringLiteral(":tbHeading%1").arg(i, 3, 10, QLatin1Char('0'));
    return QStringLiteral("(") + holders.join(QStringLiteral(", ")) + QStringLiteral(")");
}

// Only rows that are heading accounts by their code go: a permanent account
// that someone entered without a Serial_No must survive the reset.
QString deleteHeadingRows() {
    // Both conditions are needed: a row that has a heading's code but also a Serial_No stays as
    // well.
    return QStringLiteral("    Delete                                             \n"
                          "    From        Test_Ac_Code                           \n"
                          "    Where       Serial_No      IS       Null           \n"
                          "      And       Ac_Code        IN       ") +
           headingCodeList() + u'\n';
}

// Has no WHERE, so every account goes back to the resting values, whether or not a run had changed
// it. A column added to the run's updates belongs here and in restFormCheck too.
const QString resetAttributes =
    QStringLiteral("    UpDate         Test_Ac_Code                                         \n"
                   "            Set    Jan_Check        =  :tbJan_Check,                    \n"
                   "                   The_Code         =  :tbThe_Code,                     \n"
                   "                   Code_MoveCode    =  :tbCode_MoveCode,                \n"
                   "                   Code_TwoMove     =  :tbCode_TwoMove,                 \n"
                   "                   Code_ThreeMove   =  :tbCode_ThreeMove                \n");

void bindHeadingCodes(PreparedStatement& statement) {
    const auto& headings = headingAccounts();
    // Cut to 11 characters because the inserts store the code that way; a longer code would not
    // find its own row.
    for (size_t i = 0; i < headings.size(); ++i)
        statement.bind(QStringLiteral("tbHeading%1").arg(i, 3, 10, QLatin1Char('0')),
                       headings[i].code.left(11));
}

// A text literal. The values come from our constant tables, never from a
// user; writing them into the text spares binding more than a thousand
// parameters, which Qt's SQLite driver does in quadratic time. SQL Server
// needs the N prefix to keep Hangul in a literal.
QString literal(const QString& text, SqlDialect dialect) {
    QString quoted = text;
    // Quotes inside the text are doubled before the enclosing ones go on, so A'B becomes 'A''B'.
    quoted.replace(u'\'', QStringLiteral("''"));
    return (dialect == SqlDialect::TransactSQL ? QStringLiteral("N'") : QStringLiteral("'")) +
           quoted + u'\'';
}

// "(v, v, ...),\n(v, v, ...)": one row of literals per list; the first
// `codes` values of each row are account codes, cast to the code type so
// that PostgreSQL compares them blank-padded, as it does a code parameter,
// instead of as text.
QString valueRows(const std::vector<QStringList>& rows, int codes, SqlDialect dialect) {
    QStringList all;
    for (const QStringList& row : rows) {
        QStringList values;
        // With `codes` at 1, the row {101, 10} becomes (CAST('101' AS CHARACTER(12)), '10'). The
        // heading insert passes 0, since its values are stored and not compared.
        for (qsizetype i = 0; i < row.size(); ++i)
            values << (i < codes ? QStringLiteral("CAST(%1 AS CHARACTER(12))")
                                       .arg(literal(row.at(i), dialect))
                                 : literal(row.at(i), dialect));
        all << u'(' + values.join(QStringLiteral(", ")) + u')';
    }
    return all.join(QStringLiteral(",\n        "));
}

// Sets `columns` of every account row from a table of values whose first
// column is the account code, in one statement. Each code occurs once in
// `rows`, so the outcome does not depend on the order the engine takes.
QString updateFromValues(SqlDialect dialect, const QStringList& columns,
                         const std::vector<QStringList>& rows) {
    // column1 is the account code, so the columns to set start at column2. For the four link
    // columns the names run up to column5, and the first assignment reads The_Code = V.column2.
    QStringList names{QStringLiteral("column1")};
    QStringList sets;
    for (qsizetype c = 0; c < columns.size(); ++c) {
        names << QStringLiteral("column%1").arg(c + 2);
        sets << QStringLiteral("%1 = V.%2").arg(columns.at(c), names.last());
    }
    // SQLite takes no column names after a derived table's alias; its
    // VALUES columns are named column1, column2, ... as PostgreSQL's are.
    const QString alias = dialect == SqlDialect::SQLite
                              ? QStringLiteral("V")
                              : QStringLiteral("V (%1)").arg(names.join(QStringLiteral(", ")));
    // The join on the code limits the update to listed accounts: the others keep their values, and
    // a listed code without an account changes nothing.
    return QStringLiteral("UPDATE  Test_Ac_Code\n"
                          "SET     %1\n"
                          "FROM    (VALUES %2) AS %3\n"
                          "WHERE   Test_Ac_Code.Ac_Code = V.column1")
        .arg(sets.join(QStringLiteral(",\n        ")), valueRows(rows, 1, dialect), alias);
}

// The last row of each account code wins, as when the rows ran one after
// the other; codes that differ only in trailing blanks are one account.
std::vector<QStringList> lastPerCode(const std::vector<QStringList>& rows) {
    // Inserting an existing key replaces its index, so after the loop the hash holds the last row
    // of each code. The second pass keeps just those rows, in their old order: from the codes A, B
    // and "A " it keeps the second and third.
    QHash<QString, size_t> last;
    for (size_t i = 0; i < rows.size(); ++i)
        last.insert(rows[i].front().trimmed(), i);
    std::vector<QStringList> kept;
    for (size_t i = 0; i < rows.size(); ++i)
        if (last.value(rows[i].front().trimmed()) == i)
            kept.push_back(rows[i]);
    return kept;
}

} // namespace

namespace {

// The first 11 characters of a code split into parts of 1, 2, 2, 3 and 3: 10101001002 gives 1, 01,
// 01, 001 and 002. pKubun_SSSSS cuts the code at the same places, and the two must agree.
QString headingInsert(SqlDialect dialect) {
    std::vector<QStringList> rows;
    for (const HeadingAccount& row : headingAccounts())
        rows.push_back({row.code.mid(0, 1), row.code.mid(1, 2), row.code.mid(3, 2),
                        row.code.mid(5, 3), row.code.mid(8, 3), row.code.mid(0, 11), row.name,
                        row.nameSiSan, row.nameGita});
    return QStringLiteral(
               "INSERT INTO Test_Ac_Code (A_Kubun, B_Kubun, C_Kubun, D_Kubun, E_Kubun,\n"
               "                          Ac_Code, Ac_Name, Ac_Name_SiSan, Ac_Name_Gita)\n"
               "VALUES  ") +
           valueRows(rows, 0, dialect);
}

// Flattens the lists in their order, so an account named in two of them gets the type of the later
// one, as it does when pJaSan_Kubun runs list by list.
QString listedBalanceTypes(SqlDialect dialect) {
    std::vector<QStringList> rows;
    for (const BalanceTypeList& list : balanceTypeLists())
        for (const QString& code : list.codes)
            rows.push_back({code, list.balanceType});
    return updateFromValues(dialect, {QStringLiteral("Jan_Check")}, lastPerCode(rows));
}

QString linkedCodes(SqlDialect dialect) {
    std::vector<QStringList> rows;
    // The code has to stand first, where updateFromValues and lastPerCode expect it; the links
    // follow in the order of the column names passed below.
    for (const LinkedAccount& row : linkedAccounts())
        rows.push_back({row.code, row.theCode, row.moveCode, row.twoMove, row.threeMove});
    return updateFromValues(dialect,
                            {QStringLiteral("The_Code"), QStringLiteral("Code_MoveCode"),
                             QStringLiteral("Code_TwoMove"), QStringLiteral("Code_ThreeMove")},
                            lastPerCode(rows));
}

} // namespace

namespace {

// A text for the shared table is returned as it is, without being cut into tokens; the comparison
// ignores case, as renameTable does.
QString renamedTo(const QString& written, const QString& table) {
    return table.compare(QLatin1String(AccountAttributeHolder::sharedTable), Qt::CaseInsensitive) ==
                   0
               ? written
               : renameTable(written, QLatin1String(AccountAttributeHolder::sharedTable), table);
}

} // namespace

QString AccountAttributeHolder::onTable(const QString& written) const {
    return renamedTo(written, m_table);
}

// Chooses the form of the run by engine. Neither form looks for heading rows that are already
// there, so a second run without a reset in between would try to insert them again.
// preparationTexts makes the same choice for the listing and has to follow any change here.
void AccountAttributeHolder::pRun_CodeUpdate() {
    // SQLite runs in our process: an item costs microseconds there, and
    // its planner takes longer over the large one-statement forms (3.3 ms
    // against 1.8 ms for the whole run). A server costs a round trip per
    // statement, which the handful of statements spares.
    if (m_connection.dialect() == SqlDialect::SQLite) {
        pRun_CodeUpdateItemByItem();
        return;
    }
    runInFewStatements();
}

namespace {

// The seventeen steps as a handful of statements with literal values (our
// own constant tables, never user input), in the order the steps run.
QStringList fewStatements(SqlDialect dialect) {
    QStringList statements;
    // Skipped without headings, because an INSERT whose VALUES has no rows is not valid SQL.
    if (!headingAccounts().empty())
        statements << headingInsert(dialect);
    // These texts run without parameters, so the placeholder gives way to a quoted value: the
    // first entry reads Set Jan_Check = '10'.
    for (const ClassUpdate& update : classUpdates)
        statements << QString(classUpdateHead + update.conditions + classUpdateTail)
                          .replace(QStringLiteral(":tbJan_Check"),
                                   QStringLiteral("'%1'").arg(update.balanceType));
    // The lists come after the class updates so that their type wins for an account that both of
    // them reach.
    statements << listedBalanceTypes(dialect) << linkedCodes(dialect);
    return statements;
}

} // namespace

void AccountAttributeHolder::runInFewStatements() {
    const SqlDialect dialect = m_connection.dialect();
    // The statements carry their values as literals, hence the empty parameter lists below.
    // Renaming the joined text at once works because renameTable goes by token and leaves those
    // literals alone.
    const QStringList statements = fewStatements(dialect);
    const QString context =
        QStringLiteral(QT_TRANSLATE_NOOP("Connection", "preparing the statement attributes"));
    // A server takes the whole run in one round trip; Qt's SQLite driver
    // runs only the first statement of a text, so there they go one by one.
    if (dialect == SqlDialect::SQLite) {
        for (const QString& statement : statements)
            m_connection.execute(onTable(statement), {}, context);
    } else {
        m_connection.execute(onTable(statements.join(QStringLiteral(";\n"))), {}, context);
    }
}

// Runs the same steps in the same order as fewStatements: headings, classes, lists, links. Moving
// the lists ahead of the classes would let a class update overwrite a type set from a list.
void AccountAttributeHolder::pRun_CodeUpdateItemByItem() {
    pKubun_SSSSS(int(headingAccounts().size()));
    pJan_Kubun_Update();
    for (const BalanceTypeList& list : balanceTypeLists())
        pJaSan_Kubun(list, int(list.codes.size()), list.balanceType);
    pCode_Mode(int(linkedAccounts().size()));
}

// Undoes a run in two steps. The heading rows go first, so the update that follows does not have
// to touch them. The values bound here are the ones isAtRest compares with; if one side changes
// alone, a table that was just reset no longer counts as being at rest.
void AccountAttributeHolder::pDelete_Update() {
    PreparedStatement remove(m_connection, onTable(deleteHeadingRows()),
                             QStringLiteral(QT_TRANSLATE_NOOP(
                                 "Connection", "attribute reset, deleting heading accounts")));
    bindHeadingCodes(remove);
    remove.execute();
    remove.finish();

    m_connection.execute(onTable(resetAttributes),
                         {{QStringLiteral("tbJan_Check"), QStringLiteral("99")},
                          {QStringLiteral("tbThe_Code"), linkFiller()},
                          {QStringLiteral("tbCode_MoveCode"), linkFiller()},
                          {QStringLiteral("tbCode_TwoMove"), linkFiller()},
                          {QStringLiteral("tbCode_ThreeMove"), linkFiller()}},
                         QStringLiteral(QT_TRANSLATE_NOOP(
                             "Connection", "attribute reset, resetting balance types and links")));
}

// Prepares the insert once and binds it anew for each heading. A count of zero or less does
// nothing, and one beyond the table stops at the table's end.
void AccountAttributeHolder::pKubun_SSSSS(int count) {
    if (count <= 0)
        return;
    const auto& table = headingAccounts();
    PreparedStatement insert(
        m_connection, onTable(insertHeading),
        QStringLiteral(QT_TRANSLATE_NOOP("Connection", "inserting heading accounts")));
    for (int i = 0; i < count && i < int(table.size()); ++i) {
        const HeadingAccount& row = table[size_t(i)];
        // The five class columns are slices of the code, and Ac_Code holds the same 11 characters
        // in one piece.
        insert.bind(QStringLiteral("tbA_Kubun"), row.code.mid(0, 1));
        insert.bind(QStringLiteral("tbB_Kubun"), row.code.mid(1, 2));
        insert.bind(QStringLiteral("tbC_Kubun"), row.code.mid(3, 2));
        insert.bind(QStringLiteral("tbD_Kubun"), row.code.mid(5, 3));
        insert.bind(QStringLiteral("tbE_Kubun"), row.code.mid(8, 3));
        insert.bind(QStringLiteral("tbAc_Code"), row.code.mid(0, 11));
        insert.bind(QStringLiteral("tbAc_Name"), row.name);
        insert.bind(QStringLiteral("tbAc_Name_SiSan"), row.nameSiSan);
        insert.bind(QStringLiteral("tbAc_Name_Gita"), row.nameGita);
        insert.execute();
    }
    insert.finish();
}

void AccountAttributeHolder::pJan_Kubun_Update() {
    // The conditions are part of the text and differ from class to class, so each update is a
    // statement of its own and not one prepared statement with new values.
    for (const ClassUpdate& update : classUpdates)
        m_connection.execute(
            onTable(classUpdateHead + update.conditions + classUpdateTail),
            {{QStringLiteral("tbJan_Check"), update.balanceType}},
            QStringLiteral(QT_TRANSLATE_NOOP("Connection", "setting balance types by class")));
}

// Gives the first `count` codes of the list the type passed in; list.balanceType is not read here,
// and the list's name only goes into the error context.
void AccountAttributeHolder::pJaSan_Kubun(const BalanceTypeList& list, int count,
                                          const QString& balanceType) {
    if (count <= 0)
        return;
    PreparedStatement update(
        m_connection, onTable(listUpdate),
        QStringLiteral("setting balance type %1 from %2").arg(balanceType, list.name));
    for (int i = 0; i < count && i < int(list.codes.size()); ++i) {
        update.bind(QStringLiteral("tbJan_Check"), balanceType);
        update.bind(QStringLiteral("tbAc_Code"), list.codes[size_t(i)]);
        update.execute();
    }
    update.finish();
}

// Sets the links of the first `count` linked accounts one at a time. Where a code occurs twice the
// later row wins, which lastPerCode reproduces for the one-statement form.
void AccountAttributeHolder::pCode_Mode(int count) {
    if (count <= 0)
        return;
    const auto& table = linkedAccounts();
    PreparedStatement update(
        m_connection, onTable(linkUpdate),
        QStringLiteral(QT_TRANSLATE_NOOP("Connection", "setting linked account codes")));
    for (int i = 0; i < count && i < int(table.size()); ++i) {
        const LinkedAccount& row = table[size_t(i)];
        update.bind(QStringLiteral("tbAc_Code"), row.code);
        update.bind(QStringLiteral("tbThe_Code"), row.theCode);
        update.bind(QStringLiteral("tbCode_MoveCode"), row.moveCode);
        update.bind(QStringLiteral("tbCode_TwoMove"), row.twoMove);
        update.bind(QStringLiteral("tbCode_ThreeMove"), row.threeMove);
        update.execute();
    }
    update.finish();
}

namespace {

// Counts the rows that differ from what pDelete_Update leaves behind. Each IS NULL test is needed
// because NULL <> value is not true in SQL, so a row with a NULL there would go uncounted.
QString restFormCheck() {
    return QStringLiteral("SELECT COUNT(*) FROM Test_Ac_Code\n"
                          "WHERE  (Serial_No IS NULL AND Ac_Code IN ") +
           headingCodeList() +
           QStringLiteral(")\n"
                          "   OR  Jan_Check IS NULL OR Jan_Check <> :tbJan_Check\n"
                          "   OR  The_Code IS NULL OR The_Code <> :tbFiller\n"
                          "   OR  Code_MoveCode IS NULL OR Code_MoveCode <> :tbFiller\n"
                          "   OR  Code_TwoMove IS NULL OR Code_TwoMove <> :tbFiller\n"
                          "   OR  Code_ThreeMove IS NULL OR Code_ThreeMove <> :tbFiller\n");
}

} // namespace

bool AccountAttributeHolder::isAtRest() {
    PreparedStatement count(m_connection, onTable(restFormCheck()),
                            QStringLiteral(QT_TRANSLATE_NOOP(
                                "Connection", "looking for attributes left by another client")));
    bindHeadingCodes(count);
    count.bind(QStringLiteral("tbJan_Check"), QStringLiteral("99"));
    // Bound once although the text uses :tbFiller four times, once for each link column.
    count.bind(QStringLiteral("tbFiller"), linkFiller());
    count.execute();
    // A result without a row counts as 0 and so as being at rest, as does an empty table.
    const qint64 rows = count.next() ? count.value(0).toLongLong() : 0;
    count.finish();
    return rows == 0;
}

// The two statements of pDelete_Update in the order it runs them, with their placeholders left in
// place of values.
QList<SqlText> AccountAttributeHolder::resetTexts(const QString& table) {
    return {{QStringLiteral("attribute reset: heading accounts out"),
             renamedTo(deleteHeadingRows(), table)},
            {QStringLiteral("attribute reset: balance types and links back"),
             renamedTo(resetAttributes, table)}};
}

QList<SqlText> AccountAttributeHolder::preparationTexts(SqlDialect dialect, const QString& table) {
    QList<SqlText> texts;
    // What pRun_CodeUpdate sends on this engine.
    if (dialect != SqlDialect::SQLite) {
        texts.append({QStringLiteral("preparation run, in one round trip"),
                      renamedTo(fewStatements(dialect).join(QStringLiteral(";\n")), table)});
        return texts;
    }
    // On SQLite each text is listed once, however many rows it is executed for: seven entries,
    // four of them class updates.
    texts.append(
        {QStringLiteral("preparation run: heading accounts in"), renamedTo(insertHeading, table)});
    for (const ClassUpdate& update : classUpdates)
        texts.append({QStringLiteral("preparation run: balance types by class"),
                      renamedTo(classUpdateHead + update.conditions + classUpdateTail, table)});
    texts.append({QStringLiteral("preparation run: balance types from the lists"),
                  renamedTo(listUpdate, table)});
    texts.append(
        {QStringLiteral("preparation run: linked account codes"), renamedTo(linkUpdate, table)});
    return texts;
}

// Gathers the texts in the order check, reset, preparation. That makes ten entries for SQLite and
// four for a server, whose whole preparation is a single text.
QList<SqlText> AccountAttributeHolder::statementTexts(SqlDialect dialect, const QString& table) {
    QList<SqlText> texts;
    texts.append(
        {QStringLiteral("is the account master at rest?"), renamedTo(restFormCheck(), table)});
    texts.append(resetTexts(table));
    texts.append(preparationTexts(dialect, table));
    return texts;
}
