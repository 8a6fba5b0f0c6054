/*
 * Reads SQL text without a database and finds where it sums, or does arithmetic on, decimal
 * columns. Tokens cuts the text up, and Statement::Impl pairs its parentheses and divides it into
 * regions (queries) and blocks (a SELECT, a data change, or plain text). Hits asks Decimal_At
 * about each operand, which resolves names through the sources of the enclosing blocks,
 * subqueries, WITH queries and the Catalog. Columns are worked out when first asked for and then
 * cached, with busy marks to stop a query that leads back to itself. The Catalog starts from the
 * listing and grows through Add_Made.
 */
#include "platform/db/Whole_Units_Rule.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <climits>
#include <optional>

namespace orv::db::whole_units {

namespace {

// Is_Decimal_Type reads the groups by number: 1 is a floating type, 3 the whole parenthesis after
// NUMERIC or DECIMAL, 4 the scale inside it. The blanks allowed between the parts matter, because
// types are also rebuilt from tokens, as in "NUMERIC ( 18 , 2 )".
const QRegularExpression& Decimal_Type_Pattern() {
    static const QRegularExpression re(
        QStringLiteral("^\\s*(?:(REAL|DOUBLE|FLOAT)\\b|(NUMERIC|DECIMAL)\\b\\s*(\\(\\s*\\d+\\s*(?:,\\s*(\\d+)\\s*)?\\))?)"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

// Words that are not taken for a column, a table or an alias. CAST is among them although it is
// written like a call, so code that accepts a call's name before a parenthesis has to let CAST
// through by itself. SUM or ROUND are not listed: the parenthesis after them already tells them
// from a column.
const QSet<QString>& Keywords() {
    static const QSet<QString> words = {
        "SELECT", "FROM", "WHERE", "AND", "OR", "NOT", "THEN", "ELSE", "WHEN", "CASE", "END", "ON", "AS",
        "BY", "IN", "IS", "BETWEEN", "LIKE", "ILIKE", "GLOB", "SET", "VALUES", "HAVING", "RETURNING", "UNION",
        "ALL", "DISTINCT", "JOIN", "LEFT", "RIGHT", "INNER", "OUTER", "GROUP", "ORDER", "LIMIT", "OFFSET",
        "EXISTS", "ANY", "SOME", "WITH", "RECURSIVE", "INTO", "UPDATE", "INSERT", "DELETE", "USING", "DESC",
        "ASC", "ESCAPE", "EXCEPT", "INTERSECT", "CROSS", "FULL", "NATURAL", "OVER", "PARTITION", "RETURN", "DO",
        "CONFLICT", "NOTHING", "FILTER", "WINDOW", "NULL", "NULLS", "FIRST", "LAST", "COLLATE", "LATERAL",
        "FOR", "ONLY", "CREATE", "TABLE", "VIEW", "TEMP", "TEMPORARY", "IF", "ISNULL", "NOTNULL", "CAST",
        "MATERIALIZED", "REPLACE"};
    return words;
}
// MIN and MAX are no hits of their own, since they hand back one of the values they were given and
// add nothing up.
const QSet<QString> kAggregates = {"SUM", "TOTAL", "AVG"};
const QSet<QString> kArith = {"+", "-", "*", "/", "%"};
const QSet<QString> kJoins = {"JOIN", "LEFT", "RIGHT", "INNER", "OUTER", "FULL", "CROSS", "NATURAL"};
// What ends a SELECT's list of columns or a FROM's list of sources.
const QSet<QString> kClauses = {"FROM", "WHERE", "GROUP", "HAVING", "ORDER", "LIMIT", "OFFSET", "WINDOW", "UNION",
                                "INTERSECT", "EXCEPT", "RETURNING", "FOR", "SET", "USING", "VALUES", "INTO", ";"};

// Names that stand in a text for an expression. They are tokenised as ordinary names, so
// Is_Column, Source_List and Operand_End ask Is_Marker before taking a name for a column, an alias
// or an operand. Shown turns them back into the holes that the allowed list uses.
const QString kOpaque = QStringLiteral("ORV_OPAQUE_");
const QString kExact = QStringLiteral("ORV_EXACT_");

bool Is_Marker(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^ORV_(?:OPAQUE|EXACT|PARAM_\\d+)_$"));
    return text.startsWith(QLatin1String("ORV_")) && re.match(text).hasMatch();
}

bool Ascii_Letter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_'; }
bool Ascii_Digit(QChar c) { return c >= u'0' && c <= u'9'; }
bool Name_Char(QChar c) { return Ascii_Letter(c) || Ascii_Digit(c) || c == u'$'; }

// The parts of a (dotted, quoted) name, upper case.
QStringList Name_Parts(const QString& text) {
    // Upper case and without quotes, so that names compare equal however they are written: main .
    // "Amt" gives MAIN and AMT. A split gives at least one part, which is why Last_Part can take
    // the last without a test.
    static const QRegularExpression dot(QStringLiteral("\\s*\\.\\s*"));
    QStringList parts = text.split(dot);
    for (QString& p : parts) {
        p = p.trimmed();
        while (p.startsWith(u'"')) p.remove(0, 1);
        while (p.endsWith(u'"')) p.chop(1);
        p = p.toUpper();
    }
    return parts;
}
QString Last_Part(const QString& text) { return Name_Parts(text).constLast(); }

enum class Kind { Id, Star, Str, Num, Param, Op };

// `up` is upper case for names and the plain text for the other kinds. A string keeps its quotes
// in both, so the literal 'FROM' cannot be mistaken for the keyword. `seg` is the piece of the
// statement in which the token begins.
struct Tok {
    Kind kind;
    QString text, up;
    int seg;
};

// A name at i ("quoted" or plain, then .part ... and a last .*): its end, or -1.
qsizetype Name_End(const QString& s, qsizetype i) {
    const qsizetype n = s.size();
    auto part = [&](qsizetype j) -> qsizetype {
        if (j >= n) return -1;
        if (s[j] == u'"') {
            const qsizetype close = s.indexOf(u'"', j + 1);
            return close < 0 ? -1 : close + 1;
        }
        if (!Ascii_Letter(s[j])) return -1;
        ++j;
        while (j < n && Name_Char(s[j])) ++j;
        return j;
    };
    // `end` moves on only once another part has been read whole. A dot with no name or star after
    // it is therefore left out, and the name ends before it.
    qsizetype end = part(i);
    if (end < 0) return -1;
    for (;;) {
        qsizetype j = end;
        while (j < n && s[j].isSpace()) ++j;
        if (j >= n || s[j] != u'.') return end;
        ++j;
        while (j < n && s[j].isSpace()) ++j;
        const qsizetype next = part(j);
        if (next >= 0) {
            end = next;
            continue;
        }
        // T.* is one token, not a name followed by a multiplication sign.
        if (j < n && s[j] == u'*') return j + 1;
        return end;
    }
}

// The pieces are joined before they are read, so a name, a string or a comment may run from one
// piece into the next. A token is counted to the piece in which it begins.
std::vector<Tok> Tokens(const QStringList& pieces) {
    QString sql;
    std::vector<qsizetype> starts;
    for (const QString& p : pieces) {
        starts.push_back(sql.size());
        sql += p;
    }
    std::vector<Tok> out;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto push = [&](Kind kind, qsizetype from, qsizetype to) {
        // The last piece that starts at or before the token. With pieces starting at 0 and 7, a
        // token at 9 has both starts at or before it, so the count is 2 and the piece is 1.
        const int seg = static_cast<int>(std::upper_bound(starts.begin(), starts.end(), from) - starts.begin()) - 1;
        const QString text = sql.mid(from, to - from);
        Kind k = kind;
        // `kind` is still Id for the upper-casing below, so a star token such as t.* has its `up`
        // in upper case as well.
        if (k == Kind::Id && text.endsWith(u'*')) k = Kind::Star;
        out.push_back({k, text, kind == Kind::Id ? text.toUpper() : text, std::max(seg, 0)});
    };
    static const QString twoChar[] = {"||", "<>", "<=", ">=", "!=", "==", "::"};
    static const QString oneChar = QStringLiteral("-+*/%(),=<>;|&~");
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            // A comment gives no token, so a column named in one is no hit. The line break itself
            // is left for the loop to skip; a comment without an end takes the rest of the text.
            const qsizetype e = sql.indexOf(u'\n', i);
            i = e < 0 ? n : e;
            continue;
        }
        if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype e = sql.indexOf(QLatin1String("*/"), i + 2);
            i = e < 0 ? n : e + 2;
            continue;
        }
        if (c == u'\'') {
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == u'\'') {
                    // Two quotes in a row are one quote inside the string, so 'it''s' is a single
                    // token. A string that is not closed runs to the end of the text.
                    if (j + 1 < n && sql[j + 1] == u'\'') {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
            push(Kind::Str, i, j);
            i = j;
            continue;
        }
        // Tried before numbers and operators. A quote that opens no complete name gives -1 here
        // and is dropped at the end of the loop as no token.
        if (const qsizetype e = Name_End(sql, i); e >= 0) {
            push(Kind::Id, i, e);
            i = e;
            continue;
        }
        if (Ascii_Digit(c) || (c == u'.' && i + 1 < n && Ascii_Digit(sql[i + 1]))) {
            qsizetype j = i;
            if (c == u'.') {
                ++j;
                while (j < n && Ascii_Digit(sql[j])) ++j;
            } else {
                while (j < n && Ascii_Digit(sql[j])) ++j;
                if (j < n && sql[j] == u'.') {
                    ++j;
                    while (j < n && Ascii_Digit(sql[j])) ++j;
                }
                if (j < n && (sql[j] == u'e' || sql[j] == u'E')) {
                    qsizetype k = j + 1;
                    if (k < n && (sql[k] == u'+' || sql[k] == u'-')) ++k;
                    // The exponent belongs to the number only when a digit follows. 2E5 is one
                    // number, while 2END gives the number 2 and the keyword END, which the pairing
                    // of CASE and END needs.
                    if (k < n && Ascii_Digit(sql[k])) {
                        while (k < n && Ascii_Digit(sql[k])) ++k;
                        j = k;
                    }
                }
            }
            push(Kind::Num, i, j);
            i = j;
            continue;
        }
        if (c == u'?') {
            push(Kind::Param, i, i + 1);
            ++i;
            continue;
        }
        // A % or $ directly before a digit is a numbered place (%1, $2). The operator % is what is
        // left when something else follows, as in A % B.
        if ((c == u'%' || c == u'$') && i + 1 < n && sql[i + 1].isDigit()) {
            qsizetype j = i + 1;
            while (j < n && sql[j].isDigit()) ++j;
            push(Kind::Param, i, j);
            i = j;
            continue;
        }
        // The cast sign :: does not come in here, because its first colon is followed by a colon
        // and not by a letter. It is taken whole as an operator below, so the type after it does
        // not turn into a parameter.
        if (c == u':' && i + 1 < n && (Ascii_Letter(sql[i + 1]))) {
            qsizetype j = i + 2;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == u'_')) ++j;
            push(Kind::Param, i, j);
            i = j;
            continue;
        }
        bool two = false;
        // The longer operators go first, or <= would become two tokens.
        for (const QString& op : twoChar) {
            if (QStringView(sql).mid(i, 2) == op) {
                push(Kind::Op, i, i + 2);
                i += 2;
                two = true;
                break;
            }
        }
        if (two) continue;
        if (oneChar.contains(c)) push(Kind::Op, i, i + 1);
        ++i;  // a blank, or a character that is no SQL token
    }
    return out;
}

// The wording a hit reports and the allowed list is compared with, so a change of spacing here
// stops entries from matching. The tokens SUM ( A , B ) are joined with blanks and come out as
// "SUM (A, B)": the blank before the opening parenthesis stays.
QString Shown(const std::vector<Tok>& toks, int lo, int hi) {
    QStringList texts;
    for (int k = lo; k < hi && k < static_cast<int>(toks.size()); ++k) texts << toks[k].text;
    QString s = texts.join(u' ');
    s.replace(kOpaque, QStringLiteral("<expr>")).replace(kExact, QStringLiteral("<whole units>"));
    static const QRegularExpression param(QStringLiteral("ORV_PARAM_\\d+_"));
    s.replace(param, QStringLiteral("<expr>"));
    s.replace(QLatin1String(" ,"), QLatin1String(","));
    s.replace(QLatin1String(" )"), QLatin1String(")"));
    s.replace(QLatin1String("( "), QLatin1String("("));
    s = s.simplified();
    // At most 160 characters: 157 and three dots. Allowed_Expression takes an entry that ends in
    // the dots as the beginning of an expression.
    return s.size() <= 160 ? s : s.left(157) + QStringLiteral("...");
}

// A column list whose order counts (a SELECT * read by position), each name
// decimal when any of its sources says so.
struct Col_Map {
    std::vector<QString> order;
    QHash<QString, bool> dec;
    // true when it changed
    bool Or(const QString& name, bool decimal) {
        auto it = dec.find(name);
        if (it == dec.end()) {
            order.push_back(name);
            dec.insert(name, decimal);
            return true;
        }
        // Decimal wins. A name that was once decimal does not go back, so several readings of one
        // table can be merged in whatever order they come.
        if (decimal && !*it) {
            *it = true;
            return true;
        }
        return false;
    }
    bool contains(const QString& name) const { return dec.contains(name); }
};

// A query's columns: (name, or empty for none; decimal), and whether there may be more.
struct Outputs {
    std::vector<std::pair<QString, bool>> cols;
    // Set when a source's columns are not known. A name that is not found is then not proved to be
    // absent, and Decimal_Name stops climbing to the outer queries.
    bool more = false;
};

struct Block;

// A query's tokens: the whole text, or a parenthesis holding a SELECT.
struct Region {
    // Half open, and without the parentheses: for a query in parentheses from 4 to 9, lo is 5 and
    // hi is 9.
    int lo, hi;
    // The block in which the parenthesis stands, null for the whole text. Names that a subquery
    // does not find in its own sources are looked up through it.
    Block* parent;
    std::vector<Block*> blocks;
    QHash<QString, std::pair<std::optional<QStringList>, Region*>> ctes;
    std::optional<Outputs> outputs;
    // Set while the outputs are being worked out, so that a recursive WITH which reads itself gets
    // an open answer and does not recurse without end.
    bool busy = false;
};

// One entry of a FROM list or the target of a data change. A subquery has `region`, a named table
// has `table`, and a function in the place of a table has neither, so its columns count as
// unknown.
struct Source {
    QString alias;  // empty: none
    QString table;  // empty: none (a subquery, a table's function)
    Region* region = nullptr;
    // The names given to a subquery's columns by place, as in (SELECT ...) AS S (A, B).
    std::optional<QStringList> names;
    const QString& Name() const { return alias.isEmpty() ? table : alias; }
};

// One SELECT, UPDATE, DELETE or INSERT of a region, or the text before any
// (a fragment, a WITH's header).
struct Block {
    enum Kind { Plain, Select, Dml };
    Region* region;
    Kind kind;
    // The block around the region, not the one before it. The SELECTs of a UNION share this parent
    // and do not see each other's sources.
    Block* parent;
    std::vector<int> marks;  // its tokens at the region's depth (a parenthesis by its '(')
    std::optional<std::vector<Source>> sources;
    std::optional<Outputs> outputs;
    bool busy = false;
};

// A table or view that the text creates: either `declared` or `query` is set, depending on whether
// its columns are written out or come from a SELECT.
struct Made {
    QString name;
    std::optional<Col_Map> declared;  // CREATE TABLE T (...)
    std::optional<QStringList> names;  // CREATE ... T (names) AS SELECT
    // Owned by the Statement that was read, so whoever keeps this pointer has to keep that
    // Statement alive as well.
    Region* query = nullptr;
};

} // namespace

// The parse of one text. Regions and blocks are owned by the two vectors of unique_ptr and point
// to each other by plain pointers, which stay good while the vectors grow.
struct Statement::Impl {
    Impl(std::vector<Tok> tokens, Catalog& cat, QString whole);

    std::vector<Tok> toks;
    Catalog& catalog;
    QString text;
    int n = 0;
    // For each parenthesis the index of its partner, and -1 for every other token and for a
    // parenthesis without a partner. Test with Matched, or read through At with a fallback, before
    // using an entry as an index.
    std::vector<int> match;
    // caseOpen leads from an END to its CASE, caseEnd from a CASE to its END.
    QHash<int, int> caseOpen, caseEnd;
    std::vector<Block*> blockOf;
    // From the '(' of a subquery to its region. A parenthesis that is not in here is a plain
    // group, an argument list or a list of names.
    QHash<int, Region*> regionAt;
    std::vector<std::unique_ptr<Region>> regions;
    std::vector<std::unique_ptr<Block>> blocks;
    Region* top = nullptr;
    // The answers of Decimal_Name by token.
    QHash<int, bool> memo;
    // A function the text defines: its parameters by name and by place
    // (decimal or not), in scope from token fnFrom; its body when a string.
    QHash<QString, bool> fnParams;
    std::vector<std::pair<QString, bool>> fnPlaces;
    // INT_MAX stands for no function: no token index reaches it, so parameters are not looked at.
    int fnFrom = INT_MAX;
    int fnBody = -1;

    int At(int k, int fallback) const { return k >= 0 && k < n && match[k] >= 0 ? match[k] : fallback; }
    bool Matched(int k) const { return k >= 0 && k < n && match[k] >= 0; }

    Region* New_Region(int lo, int hi, Block* parent) {
        regions.push_back(std::make_unique<Region>(Region{lo, hi, parent, {}, {}, {}, false}));
        return regions.back().get();
    }
    Block* New_Block(Region* region, Block::Kind kind) {
        blocks.push_back(std::make_unique<Block>(Block{region, kind, region->parent, {}, {}, {}, false}));
        Block* b = blocks.back().get();
        region->blocks.push_back(b);
        return b;
    }

    // ---------------------------------------------------------------- structure

    int End_Of(int k, int hi) const {
        // An opening parenthesis without a partner inside the range is taken to reach the range's
        // last token. A fragment cut off in the middle can so be read to its end.
        const int e = Matched(k) ? match[k] : -1;
        return e >= 0 && e < hi ? e : hi - 1;
    }

    // Looks only at the token right after the parenthesis. In ((SELECT ...)) the outer one is a
    // plain group and the inner one is the query, which Group and Decimal_At reach by stepping
    // inside.
    bool Is_Query(int k) const {
        if (k + 1 >= n || !Matched(k)) return false;
        const QString& up = toks[k + 1].up;
        return up == QLatin1String("SELECT") || up == QLatin1String("WITH") || up == QLatin1String("VALUES");
    }

    // Cuts a region into blocks at its own depth. Whatever stands in parentheses goes through
    // Group and leaves only its '(' in `marks`, so a search for FROM in the marks does not stop at
    // the FROM of a subquery or of EXTRACT(YEAR FROM D).
    void Scan(Region* region) {
        Block* cur = New_Block(region, Block::Plain);
        QString prev;  // empty: none yet
        bool any = false;
        int k = region->lo;
        while (k < region->hi) {
            const Tok& t = toks[k];
            if (t.text == QLatin1String("(")) {
                cur->marks.push_back(k);
                prev = QStringLiteral(")");
                any = true;
                k = Group(k, region->hi, cur);
                continue;
            }
            const QString& up = t.up;
            if (up == QLatin1String("SELECT")) {
                // The second SELECT of a UNION opens a block too, so each has its own sources and
                // columns.
                cur = New_Block(region, Block::Select);
            } else if ((up == QLatin1String("UPDATE") || up == QLatin1String("DELETE") || up == QLatin1String("INSERT")) &&
                       (!any || prev == QLatin1String(";") || prev == QLatin1String(")"))) {
                // These words open a block only at the start, after a semicolon or after a closing
                // parenthesis (the end of a WITH). In FOR UPDATE, ON DELETE CASCADE and DO UPDATE
                // SET another word stands before them, and they stay in the block they are in.
                cur = New_Block(region, Block::Dml);
            } else if (up == QLatin1String(";")) {
                cur = New_Block(region, Block::Plain);
            }
            blockOf[k] = cur;
            cur->marks.push_back(k);
            prev = up;
            any = true;
            ++k;
        }
        // Done once the whole region is scanned, since Read_With recognises a WITH query by the
        // entry that Group has made in regionAt.
        for (Block* b : region->blocks)
            if (b->kind == Block::Plain) Read_With(b);
    }

    // Gives a query in parentheses its own region. The tokens of other parentheses belong to
    // `cur`, so a column in a call's arguments is looked up in the sources of the SELECT around
    // it. Returns the token after the group.
    int Group(int k, int hi, Block* cur) {
        const int e = End_Of(k, hi);
        blockOf[k] = blockOf[e] = cur;
        if (Is_Query(k)) {
            Region* sub = New_Region(k + 1, e, cur);
            regionAt.insert(k, sub);
            Scan(sub);
        } else {
            int j = k + 1;
            while (j < e) {
                if (toks[j].text == QLatin1String("(")) {
                    j = Group(j, e, cur);
                    continue;
                }
                blockOf[j] = cur;
                ++j;
            }
        }
        return e + 1;
    }

    // WITH [RECURSIVE] name [(columns)] AS [NOT] [MATERIALIZED] (query), ...
    void Read_With(Block* block) {
        const auto& marks = block->marks;
        const int count = static_cast<int>(marks.size());
        int i = 0;
        while (i < count && toks[marks[i]].up != QLatin1String("WITH")) ++i;
        if (i >= count) return;
        ++i;
        while (i < count) {
            if (toks[marks[i]].up == QLatin1String("RECURSIVE")) {
                ++i;
                continue;
            }
            if (toks[marks[i]].kind != Kind::Id) return;
            const QString name = Last_Part(toks[marks[i]].text);
            ++i;
            std::optional<QStringList> names;
            if (i < count && toks[marks[i]].text == QLatin1String("(") && !regionAt.contains(marks[i])) {
                names = Names_In(marks[i]);
                ++i;
            }
            while (i < count && (toks[marks[i]].up == QLatin1String("AS") || toks[marks[i]].up == QLatin1String("NOT") ||
                                 toks[marks[i]].up == QLatin1String("MATERIALIZED")))
                ++i;
            if (i >= count || !regionAt.contains(marks[i])) return;
            block->region->ctes.insert(name, {names, regionAt.value(marks[i])});
            ++i;
            if (i < count && toks[marks[i]].text == QLatin1String(",")) ++i;
            else return;
        }
    }

    // Every name inside the parenthesis, in order. One without a partner has -1 for its end, so
    // the loop does not run and the list is empty.
    QStringList Names_In(int k) const {
        QStringList out;
        const int e = match[k];
        for (int j = k + 1; j < e; ++j)
            if (toks[j].kind == Kind::Id) out << Last_Part(toks[j].text);
        return out;
    }

    // The tokens at the depth just inside the parenthesis at k.
    std::vector<int> Group_Marks(int k) const {
        std::vector<int> out;
        const int e = match[k];
        int j = k + 1;
        while (j < e) {
            out.push_back(j);
            // Steps over a nested parenthesis as a whole, as Scan does for a block's marks, so
            // Source_List can read either list in the same way.
            j = toks[j].text == QLatin1String("(") && Matched(j) ? match[j] + 1 : j + 1;
        }
        return out;
    }

    // ---------------------------------------------------------------- sources

    const std::vector<Source>& Sources(Block* block) {
        // Worked out once per block from its marks. The SELECT behind an INSERT is a block of its
        // own, so its FROM list is not mixed into the INSERT's sources.
        if (block->sources) return *block->sources;
        block->sources.emplace();
        const auto& marks = block->marks;
        const int count = static_cast<int>(marks.size());
        auto up = [&](int i) -> const QString& { return toks[marks[i]].up; };
        auto index = [&](const char* word, int after) {
            for (int x = after; x < count; ++x)
                if (up(x) == QLatin1String(word)) return x;
            return -1;
        };
        auto tail = [&](int from) { return std::vector<int>(marks.begin() + std::min(from, count), marks.end()); };
        std::vector<Source> found;
        if (block->kind == Block::Select) {
            const int f = index("FROM", 0);
            if (f >= 0) found = Source_List(tail(f + 1), false);
        } else if (block->kind == Block::Dml && count > 0) {
            const QString verb = up(0);
            std::vector<int> rest = tail(1);
            if (verb == QLatin1String("DELETE") && count > 1 && up(1) == QLatin1String("FROM")) {
                rest = tail(2);
            } else if (verb == QLatin1String("INSERT")) {
                const int at = index("INTO", 0);
                rest = tail((at >= 0 ? at : 0) + 1);
            }
            // Words that may stand between the verb and the table, as in UPDATE OR IGNORE T or
            // DELETE FROM ONLY T.
            static const QSet<QString> skip = {"OR", "ROLLBACK", "ABORT", "REPLACE", "FAIL", "IGNORE", "ONLY"};
            while (!rest.empty() && skip.contains(toks[rest.front()].up)) rest.erase(rest.begin());
            // Just the one target: what follows it is a column list or a SET, not more tables.
            const std::vector<Source> target = Source_List(rest, true);
            found = target;
            if (verb == QLatin1String("INSERT") && !target.empty())
                found.push_back(Source{QStringLiteral("EXCLUDED"), target.front().table, nullptr, {}});
            for (const char* word : {"FROM", "USING"}) {
                // The search starts at 2 so that the FROM of DELETE FROM T, at place 1, is not
                // taken a second time; it is there for UPDATE T SET ... FROM U and DELETE FROM T
                // USING U.
                const int at = index(word, 2);
                if (at >= 0) {
                    const auto more = Source_List(tail(at + 1), false);
                    found.insert(found.end(), more.begin(), more.end());
                }
            }
        }
        block->sources = std::move(found);
        return *block->sources;
    }

    // Reads sources from a list of marks until a word that ends the list. With `one` set it
    // returns after the first source.
    std::vector<Source> Source_List(const std::vector<int>& marks, bool one) {
        std::vector<Source> out;
        const int count = static_cast<int>(marks.size());
        int i = 0;
        auto tok = [&](int x) -> const Tok& { return toks[marks[x]]; };
        while (i < count) {
            const Tok& t = tok(i);
            if (kClauses.contains(t.up) || (t.up == QLatin1String("ON") && out.empty())) break;
            if (t.text == QLatin1String(",") || kJoins.contains(t.up) || t.up == QLatin1String("LATERAL") ||
                t.up == QLatin1String("ONLY")) {
                ++i;
                continue;
            }
            std::optional<Source> src;
            if (t.text == QLatin1String("(")) {
                if (regionAt.contains(marks[i])) {
                    src = Source{QString(), QString(), regionAt.value(marks[i]), {}};
                    ++i;
                } else {
                    // A parenthesis that is no query holds a join, as in (A JOIN B ON ...). Its
                    // tables are added one by one and keep their own names.
                    const auto inner = Source_List(Group_Marks(marks[i]), false);
                    out.insert(out.end(), inner.begin(), inner.end());
                    ++i;
                }
            } else if (t.kind == Kind::Id && !Keywords().contains(t.up)) {
                const QString name = Last_Part(t.text);
                ++i;
                if (i < count && tok(i).text == QLatin1String("(")) {
                    src = Source{name, QString(), nullptr, {}};  // a table's function: no columns known
                    ++i;
                } else {
                    src = Source{name, name, nullptr, {}};
                }
            } else {
                ++i;
                continue;
            }
            if (src) {
                if (i < count && tok(i).up == QLatin1String("AS")) ++i;
                // A marker is not an alias: it may stand for a whole expression or clause, and
                // taking it as the table's name would hide the real one from lookups.
                if (i < count && tok(i).kind == Kind::Id && !Keywords().contains(tok(i).up) && !Is_Marker(tok(i).text)) {
                    src->alias = Last_Part(tok(i).text);
                    ++i;
                }
                // Only for a source without a table name. The parenthesis in INSERT INTO T (A, B)
                // lists T's own columns and must not rename them by place.
                if (i < count && tok(i).text == QLatin1String("(") && src->table.isEmpty() && !regionAt.contains(marks[i])) {
                    src->names = Names_In(marks[i]);
                    ++i;
                }
                out.push_back(*src);
                if (one) return out;
            }
            // its ON or USING condition
            while (i < count && !(tok(i).text == QLatin1String(",") || kClauses.contains(tok(i).up) ||
                                  (kJoins.contains(tok(i).up) && !(i + 1 < count && tok(i + 1).text == QLatin1String("(")))))
                ++i;
        }
        return out;
    }

    // Applies a list of column names to a query's outputs by place: the outputs (AMT decimal, ID
    // not) under the names (X, Y) give X decimal and Y not. Such a list is complete, so nothing
    // more is possible. Without a list, outputs that have no name are dropped, as no name can
    // refer to them.
    static std::pair<Col_Map, bool> Named(const Outputs& outputs, const std::optional<QStringList>& names) {
        Col_Map got;
        if (names && !names->isEmpty()) {
            for (int k = 0; k < names->size(); ++k)
                got.Or(names->at(k), k < static_cast<int>(outputs.cols.size()) ? outputs.cols[k].second : false);
            return {got, false};
        }
        for (const auto& [name, dec] : outputs.cols)
            if (!name.isEmpty()) got.Or(name, dec);
        return {got, outputs.more};
    }

    // A source's columns and whether it may hold others.
    std::pair<Col_Map, bool> Columns(const Source& src, Block* block);

    // ---------------------------------------------------------------- outputs

    const Outputs& Region_Outputs(Region* region) {
        static const Outputs open{{}, true};
        if (region->outputs) return *region->outputs;
        if (region->busy) return open;
        region->busy = true;
        Outputs got;
        bool first = true;
        for (Block* b : region->blocks) {
            if (b->kind != Block::Select) continue;
            const Outputs o = Block_Outputs(b);
            got.more = got.more || o.more;
            if (first || got.cols.empty()) {
                got.cols = o.cols;
                first = false;
            } else {
                for (size_t k = 0; k < got.cols.size(); ++k)
                    got.cols[k].second = got.cols[k].second || (k < o.cols.size() ? o.cols[k].second : false);
            }
        }
        region->busy = false;
        region->outputs = got;
        return *region->outputs;
    }

    // The column list of a SELECT, each item as a [lo, hi) range of tokens.
    std::vector<std::pair<int, int>> Items(Block* block) const {
        const auto& marks = block->marks;
        const int count = static_cast<int>(marks.size());
        int i = 1;
        // ON counts for two marks, itself and its parenthesis. For SELECT DISTINCT ON (A) B the
        // index goes from 1 to 2 to 4, which is B.
        while (i < count && (toks[marks[i]].up == QLatin1String("DISTINCT") || toks[marks[i]].up == QLatin1String("ALL") ||
                             toks[marks[i]].up == QLatin1String("ON")))
            i += 1 + (toks[marks[i]].up == QLatin1String("ON") ? 1 : 0);
        std::vector<std::pair<int, int>> out;
        int start = -1, last = -1;
        while (i < count) {
            const int m = marks[i];
            const Tok& t = toks[m];
            if (kClauses.contains(t.up)) break;
            if (t.text == QLatin1String(",")) {
                if (start >= 0) out.push_back({start, last + 1});
                start = -1;
            } else {
                if (start < 0) start = m;
                // The marks hold only the opening parenthesis, so the item's end is moved to the
                // closing one. Commas between a call's arguments are not in the marks and split
                // nothing.
                last = t.text == QLatin1String("(") && Matched(m) ? match[m] : m;
            }
            ++i;
        }
        if (start >= 0) out.push_back({start, last + 1});
        return out;
    }

    Outputs Block_Outputs(Block* block) {
        if (block->outputs) return *block->outputs;
        // Asked for again while it is being worked out: the answer is open and is not cached.
        if (block->busy) return Outputs{{}, true};
        block->busy = true;
        Outputs got;
        for (const auto& [lo, hi] : Items(block)) {
            // A star is replaced by the columns of every source in their order, because UNION
            // branches and lists of names go by place.
            if (hi - lo == 1 && toks[lo].text == QLatin1String("*")) {
                for (const Source& src : Sources(block)) {
                    const auto [cols, more] = Columns(src, block);
                    for (const QString& c : cols.order) got.cols.push_back({c, cols.dec.value(c)});
                    got.more = got.more || more;
                }
                continue;
            }
            if (hi - lo == 1 && toks[lo].kind == Kind::Star) {
                const QStringList parts = Name_Parts(toks[lo].text);
                const QString alias = parts.size() >= 2 ? parts.at(parts.size() - 2) : QString();
                for (const Source& src : Sources(block)) {
                    if (src.Name() != alias) continue;
                    const auto [cols, more] = Columns(src, block);
                    for (const QString& c : cols.order) got.cols.push_back({c, cols.dec.value(c)});
                    got.more = got.more || more;
                }
                continue;
            }
            QString name;
            int end = hi;
            const Tok& last = toks[hi - 1];
            // Finds an alias written with or without AS. In A B, the B follows a value and names
            // the item; in A + B it follows an operator and is an operand, so the item has no
            // name.
            if (hi - lo >= 2 && last.kind == Kind::Id && !Keywords().contains(last.up) && Name_Parts(last.text).size() == 1) {
                const Tok& before = toks[hi - 2];
                const bool plain = (before.kind == Kind::Id || before.kind == Kind::Num || before.kind == Kind::Str ||
                                    before.kind == Kind::Param) &&
                                   !Keywords().contains(before.up);
                if (before.up == QLatin1String("AS") || plain || before.text == QLatin1String(")") ||
                    before.up == QLatin1String("END")) {
                    name = last.up;
                    while (name.startsWith(u'"')) name.remove(0, 1);
                    while (name.endsWith(u'"')) name.chop(1);
                    // The alias, and its AS, are cut off before Decimal_At reads the item, or the
                    // alias would be looked up as if it were a column.
                    end = before.up == QLatin1String("AS") ? hi - 2 : hi - 1;
                }
            }
            if (name.isEmpty() && hi - lo == 1 && toks[lo].kind == Kind::Id) name = Last_Part(toks[lo].text);
            got.cols.push_back({name, Decimal_At(lo, end) >= 0});
        }
        block->busy = false;
        block->outputs = got;
        return got;
    }

    // ---------------------------------------------------------------- names

    // Whether the column token k names is decimal, read by the table it comes from.
    bool Decimal_Name(int k);

    // A name followed by a parenthesis is a function, not a column, so a column that shares a
    // function's name does not make the call decimal.
    bool Is_Column(int k) const {
        const Tok& t = toks[k];
        if (t.kind != Kind::Id || Keywords().contains(t.up) || Is_Marker(t.text)) return false;
        return !(k + 1 < n && toks[k + 1].text == QLatin1String("("));
    }

    // A parameter of the function the text defines ($n), decimal.
    bool Decimal_Place(int k) const {
        const Tok& t = toks[k];
        // Only $n after the parameter list counts; a ? or %1 is a value from outside whose type
        // the text does not show. Places count from 1, the vector from 0.
        if (t.kind != Kind::Param || k < fnFrom || !t.text.startsWith(u'$')) return false;
        const int place = t.text.mid(1).toInt();
        return place >= 1 && place <= static_cast<int>(fnPlaces.size()) && fnPlaces[static_cast<size_t>(place - 1)].second;
    }

    // The first token of [lo, hi) that makes its value decimal (a
    // subquery's by its '('), or -1 when its value is not.
    int Decimal_At(int lo, int hi) {
        int k = lo;
        while (k < hi) {
            const Tok& t = toks[k];
            if (t.text == QLatin1String("(") && Matched(k)) {
                const int e = match[k];
                if (Region* sub = regionAt.value(k, nullptr)) {
                    const Outputs& o = Region_Outputs(sub);
                    // A subquery used as a value gives its first column. Its own tokens are
                    // skipped, as its WHERE may name decimals without the result being one.
                    if (!o.cols.empty() && o.cols.front().second) return k;
                    k = e + 1;
                    continue;
                }
                // The name before the parenthesis is seen only when it lies inside the range, so
                // callers start the range at the call's name and not at its parenthesis.
                const QString fn = k > lo ? toks[k - 1].up : QString();
                if (fn == QLatin1String("COUNT")) {
                    k = e + 1;
                    continue;
                }
                if (fn == QLatin1String("CAST")) {
                    int at = -1;
                    // Searched from the end, because the argument may hold a cast with an AS of
                    // its own. In CAST(CAST(A AS REAL) AS BIGINT) the last AS gives BIGINT, and
                    // the whole argument is passed over.
                    for (int j = e - 1; j > k; --j)
                        if (toks[j].up == QLatin1String("AS")) {
                            at = j;
                            break;
                        }
                    if (at >= 0) {
                        QStringList type;
                        for (int j = at + 1; j < e; ++j) type << toks[j].text;
                        if (!Is_Decimal_Type(type.join(u' '))) {
                            k = e + 1;
                            continue;
                        }
                    }
                }
                ++k;
                continue;
            }
            // A condition chooses a value but is not part of it: CASE WHEN AMT > 0 THEN 1 ELSE 0
            // END is not decimal. `depth` keeps the THEN of a CASE nested in the condition from
            // ending it.
            if (t.up == QLatin1String("WHEN")) {
                int depth = 0, j = k + 1;
                while (j < hi && !(depth == 0 && toks[j].up == QLatin1String("THEN"))) {
                    depth += toks[j].up == QLatin1String("CASE") ? 1 : 0;
                    depth -= toks[j].up == QLatin1String("END") ? 1 : 0;
                    ++j;
                }
                k = j + 1;
                continue;
            }
            if ((Is_Column(k) && Decimal_Name(k)) || Decimal_Place(k)) return k;
            ++k;
        }
        return -1;
    }

    // Names the token that Decimal_At returned, for the hit's report: a subquery by its first
    // column and a $n by its parameter's name when it has one.
    QString Column_Shown(int k) {
        if (k < 0) return QString();
        if (Region* sub = regionAt.value(k, nullptr)) {
            const Outputs& o = Region_Outputs(sub);
            const QString name = o.cols.empty() ? QString() : o.cols.front().first;
            return name.isEmpty() ? QStringLiteral("a subquery's column") : name;
        }
        if (toks[k].kind == Kind::Param) {
            const int place = toks[k].text.mid(1).toInt();
            const QString name = place >= 1 && place <= static_cast<int>(fnPlaces.size())
                                     ? fnPlaces[static_cast<size_t>(place - 1)].first
                                     : QString();
            return name.isEmpty() ? toks[k].text : name;
        }
        return toks[k].text;
    }

    // ---------------------------------------------------------------- whole units

    // An operand starting at k: a parenthesis, a name, or a call; its last token, or -1.
    int Operand_End(int k) const {
        if (k >= n) return -1;
        if (toks[k].text == QLatin1String("(")) return Matched(k) ? match[k] : -1;
        if (toks[k].kind != Kind::Id || Keywords().contains(toks[k].up) || Is_Marker(toks[k].text)) return -1;
        if (k + 1 < n && toks[k + 1].text == QLatin1String("(")) return Matched(k + 1) ? match[k + 1] : -1;
        return k;
    }

    // A value made whole units, as the whole-units helpers write it:
    // CAST(ROUND(x * 100...0) AS BIGINT), x one operand (the helpers'
    // (...), a name, a call), the power of ten on either side, cast to a
    // whole-number type. Its last token and the operand's [first, last], or
    // false. Without the ROUND a cast cuts the fraction off (0.29 * 100 is
    // 28.999... as a double): no whole units.
    bool Units_Form(int k, int* last, int* operandLo, int* operandHi) const {
        // Followed by index for CAST(ROUND(AMT * 100) AS BIGINT) with CAST at 0: ROUND's
        // parentheses are 3 and 7, AMT is 4, the power is 6 and the type 9, so the cast has to end
        // at 10. One extra token, such as a second argument of ROUND, breaks the count and it is
        // no such form.
        auto is = [&](int j, const char* text) { return j >= 0 && j < n && toks[j].up == QLatin1String(text); };
        if (!is(k, "CAST") || !is(k + 1, "(") || !is(k + 2, "ROUND") || !is(k + 3, "(")) return false;
        if (!Matched(k + 1) || !Matched(k + 3)) return false;
        const int roundEnd = match[k + 3], castEnd = match[k + 1];
        static const QRegularExpression unit(QStringLiteral("^10*$"));
        auto power = [&](int j) { return j < n && toks[j].kind == Kind::Num && unit.match(toks[j].text).hasMatch(); };
        int lo = k + 4, hi = -1;
        if (power(lo) && is(lo + 1, "*")) {
            lo += 2;
            // An operand that cannot be read gives -1, and -1 + 1 is not roundEnd, so this one
            // test also refuses it.
            hi = Operand_End(lo);
            if (hi + 1 != roundEnd) return false;
        } else {
            hi = Operand_End(lo);
            if (hi < 0 || !is(hi + 1, "*") || !power(hi + 2) || hi + 3 != roundEnd) return false;
        }
        static const QSet<QString> whole = {"BIGINT", "INTEGER", "INT", "INT8", "INT4", "SMALLINT"};
        if (!is(roundEnd + 1, "AS") || roundEnd + 2 >= n || !whole.contains(toks[roundEnd + 2].up) || roundEnd + 3 != castEnd)
            return false;
        *last = castEnd;
        *operandLo = lo;
        *operandHi = hi;
        return true;
    }

    // ---------------------------------------------------------------- functions

    void Read_Function() {
        for (int k = 0; k < n; ++k) {
            if (toks[k].up != QLatin1String("CREATE")) continue;
            int j = k + 1;
            while (j < n && (toks[j].up == QLatin1String("OR") || toks[j].up == QLatin1String("REPLACE"))) ++j;
            if (j >= n || (toks[j].up != QLatin1String("FUNCTION") && toks[j].up != QLatin1String("PROCEDURE"))) continue;
            ++j;
            if (j >= n || toks[j].kind != Kind::Id) continue;
            ++j;
            if (j >= n || toks[j].text != QLatin1String("(") || !Matched(j)) continue;
            const int e = match[j];
            std::vector<int> item;
            auto take = [&]() {
                Read_Parameter(item);
                item.clear();
            };
            int depth = 0;
            for (int x = j + 1; x < e; ++x) {
                if (toks[x].text == QLatin1String("(")) ++depth;
                if (toks[x].text == QLatin1String(")")) --depth;
                // Only commas outside inner parentheses part the parameters: the one in
                // NUMERIC(18,2) belongs to the type.
                if (depth == 0 && toks[x].text == QLatin1String(",")) take();
                else item.push_back(x);
            }
            // The last parameter has no comma behind it. An empty list () adds none.
            if (!item.empty() || !fnPlaces.empty()) take();
            // Names in the parameter list itself are not read as parameters. A body that is not a
            // string literal stays among these tokens, behind fnFrom, and is read in place.
            fnFrom = e + 1;
            for (int x = e + 1; x + 1 < n && toks[x].text != QLatin1String(";"); ++x)
                if (toks[x].up == QLatin1String("AS") && toks[x + 1].kind == Kind::Str) {
                    fnBody = x + 1;
                    break;
                }
            return;
        }
    }

    void Read_Parameter(const std::vector<int>& item) {
        std::vector<int> words;
        for (int x : item) {
            // A default value is not part of the type.
            if (toks[x].up == QLatin1String("DEFAULT") || toks[x].text == QLatin1String("=")) break;
            words.push_back(x);
        }
        static const QSet<QString> modes = {"IN", "OUT", "INOUT", "VARIADIC"};
        while (!words.empty() && modes.contains(toks[words.front()].up)) words.erase(words.begin());
        // a type of two words (DOUBLE PRECISION) names no parameter by its first
        static const QSet<QString> twoWords = {"DOUBLE", "CHARACTER", "TIMESTAMP", "TIME", "INTERVAL", "BIT", "NATIONAL"};
        QString name;
        size_t from = 0;
        if (words.size() >= 2 && toks[words.front()].kind == Kind::Id && !twoWords.contains(toks[words.front()].up)) {
            name = Last_Part(toks[words.front()].text);
            from = 1;
        }
        QStringList type;
        for (size_t x = from; x < words.size(); ++x) type << toks[words[x]].text;
        const QString typed = type.join(u' ');
        // A type that begins with ANY takes whatever the caller passes, a decimal included, so it
        // counts as decimal.
        bool decimal = Is_Decimal_Type(typed) || typed.startsWith(QLatin1String("ANY"), Qt::CaseInsensitive);
        // TABLE.COLUMN%TYPE
        if (words.size() - from == 3 && toks[words[from + 1]].text == QLatin1String("%") &&
            toks[words[from + 2]].up == QLatin1String("TYPE")) {
            const QStringList parts = Name_Parts(toks[words[from]].text);
            // T.AMT%TYPE is three tokens, the name T.AMT, % and TYPE; the column's type comes from
            // the catalog.
            if (parts.size() >= 2) decimal = Catalog_Column(parts.at(parts.size() - 2), parts.constLast());
        }
        // Added for a parameter without a name too, or the places behind it would shift and $2
        // would read the wrong type.
        fnPlaces.push_back({name, decimal});
        if (!name.isEmpty()) fnParams.insert(name, decimal);
    }

    bool Catalog_Column(const QString& table, const QString& column);

    // ---------------------------------------------------------------- hits

    std::vector<Hit> Hits(const Reading& reading);

    // ---------------------------------------------------------------- tables it makes

    std::vector<Made> Made_Tables() {
        std::vector<Made> out;
        static const QSet<QString> before = {"GLOBAL", "LOCAL", "TEMP", "TEMPORARY", "UNLOGGED", "OR", "REPLACE"};
        for (int k = 0; k < n; ++k) {
            if (toks[k].up != QLatin1String("CREATE")) continue;
            int j = k + 1;
            while (j < n && before.contains(toks[j].up)) ++j;
            if (j >= n || (toks[j].up != QLatin1String("TABLE") && toks[j].up != QLatin1String("VIEW"))) continue;
            ++j;
            if (j + 2 < n && toks[j].up == QLatin1String("IF") && toks[j + 1].up == QLatin1String("NOT") &&
                toks[j + 2].up == QLatin1String("EXISTS"))
                j += 3;
            if (j >= n || toks[j].kind != Kind::Id) continue;
            const QString name = Last_Part(toks[j].text);
            ++j;
            std::optional<QStringList> names;
            // The parenthesis after the table's name has two meanings. With AS behind it, it only
            // names the columns of the query; otherwise it declares them with their types.
            if (j < n && toks[j].text == QLatin1String("(") && Matched(j) && !Is_Query(j)) {
                const int after = match[j] + 1;
                if (after < n && toks[after].up == QLatin1String("AS")) {
                    names = Names_In(j);
                    j = after;
                } else {
                    out.push_back(Made{name, Declared(j), {}, nullptr});
                    continue;
                }
            }
            if (j < n && toks[j].up == QLatin1String("AS")) {
                ++j;
                if (Region* q = Query_At(j)) out.push_back(Made{name, {}, names, q});
            }
        }
        return out;
    }

    // A column's declaration, from token `from` of the item on ("AMT
    // NUMERIC(18,2) NOT NULL"): its name, decimal by its type. A table's
    // constraint declares no column.
    void Declare_Column(Col_Map& cols, const std::vector<int>& item, size_t from) {
        static const QSet<QString> notColumns = {"PRIMARY", "UNIQUE", "CONSTRAINT", "FOREIGN", "CHECK", "EXCLUDE", "KEY", "INDEX"};
        if (from >= item.size()) return;
        const Tok& first = toks[item[from]];
        if (first.kind != Kind::Id || notColumns.contains(first.up)) return;
        QStringList type;
        for (size_t x = from + 1; x < item.size(); ++x) type << toks[item[x]].text;
        // The type is joined with all that follows it, such as NOT NULL. This does no harm,
        // because the type pattern is matched at the beginning of the text only.
        cols.Or(Last_Part(first.text), Is_Decimal_Type(type.join(u' ')));
    }

    // The items of a list from token `lo` to before `hi`, split at its
    // commas outside parentheses, each handed to `take`.
    template <typename Take>
    void Each_Item(int lo, int hi, Take take) {
        std::vector<int> item;
        int depth = 0;
        for (int j = lo; j < hi; ++j) {
            if (toks[j].text == QLatin1String(",") && depth == 0) {
                take(item);
                item.clear();
                continue;
            }
            if (toks[j].text == QLatin1String("(")) ++depth;
            if (toks[j].text == QLatin1String(")")) --depth;
            item.push_back(j);
        }
        // The last item has no comma behind it. For an empty range this hands over an empty item,
        // so `take` has to bear one.
        take(item);
    }

    // The columns a CREATE TABLE's parenthesis at k declares.
    Col_Map Declared(int k) {
        Col_Map cols;
        Each_Item(k + 1, match[k], [&](const std::vector<int>& item) { Declare_Column(cols, item, 0); });
        return cols;
    }

    // ---------------------------------------------------------------- columns it adds

    // The columns each ALTER TABLE [IF EXISTS] [ONLY] T ADD [COLUMN]
    // [IF NOT EXISTS] C TYPE (, ADD ... on PostgreSQL) of the text adds to
    // T, decimal by their declared types.
    std::vector<std::pair<QString, Col_Map>> Added_Columns() {
        std::vector<std::pair<QString, Col_Map>> out;
        auto is = [&](int j, const char* text) { return j >= 0 && j < n && toks[j].up == QLatin1String(text); };
        for (int k = 0; k + 1 < n; ++k) {
            if (!is(k, "ALTER") || !is(k + 1, "TABLE")) continue;
            int j = k + 2;
            if (is(j, "IF") && is(j + 1, "EXISTS")) j += 2;
            if (is(j, "ONLY")) ++j;
            if (j >= n || toks[j].kind != Kind::Id) continue;
            const QString table = Last_Part(toks[j].text);
            int end = j + 1;
            while (end < n && toks[end].text != QLatin1String(";")) ++end;
            Col_Map cols;
            Each_Item(j + 1, end, [&](const std::vector<int>& action) {
                size_t a = 0;
                auto at = [&](size_t x, const char* text) { return x < action.size() && is(action[x], text); };
                // Other actions of the same ALTER TABLE, a DROP for example, add no column and are
                // passed over.
                if (!at(a, "ADD")) return;
                ++a;
                if (at(a, "COLUMN")) ++a;
                if (at(a, "IF") && at(a + 1, "NOT") && at(a + 2, "EXISTS")) a += 3;
                Declare_Column(cols, action, a);
            });
            if (!cols.order.empty()) out.emplace_back(table, std::move(cols));
        }
        return out;
    }

    // The region of the query starting at token j (CREATE ... AS SELECT).
    Region* Query_At(int j) {
        Block* b = j < n ? blockOf[j] : nullptr;
        if (!b) return nullptr;
        if (toks[j].text == QLatin1String("(") && regionAt.contains(j)) return regionAt.value(j);
        Region* region = b->region;
        Region* sub = New_Region(j, region->hi, region->parent);
        for (Block* x : region->blocks)
            if (!x->marks.empty() && x->marks.front() >= j && x->kind == Block::Select) sub->blocks.push_back(x);
        return sub->blocks.empty() ? nullptr : sub;
    }
};

struct Catalog::Impl {
    // A query whose columns are not worked out yet. `owner` keeps the Statement alive, and with it
    // the tokens, the blocks and the region that `region` points to.
    struct Pending {
        std::shared_ptr<Statement> owner;
        Region* region;
        std::optional<QStringList> names;
    };
    QHash<QString, Col_Map> tables;
    QSet<QString> declared;  // the schema's tables and views
    QHash<QString, std::vector<Pending>> pending;
    QSet<QString> busy;
    std::optional<QSet<QString>> names;
    // Texts that have already changed the catalog, so that sending one again does not count as a
    // change.
    QSet<QString> madeTexts;

    // Works out the queries waiting under this name at the first request, then looks the table up;
    // null when the name is unknown. The pointer leads into a hash and holds only until `tables`
    // changes, so callers use or copy it at once.
    Col_Map* Table(const QString& name) {
        if (pending.contains(name) && !busy.contains(name)) {
            busy.insert(name);
            // Taken out before they are read: reading may come back to this same name, and must
            // then find nothing waiting.
            const std::vector<Pending> waiting = pending.take(name);
            for (const Pending& p : waiting) {
                Statement::Impl& st = *p.owner->impl;
                const auto [cols, more] = Statement::Impl::Named(st.Region_Outputs(p.region), p.names);
                // The reference is fetched only after the outputs are known. Working them out may
                // add other tables to the hash, which can move its entries.
                Col_Map& got = tables[name];
                for (const QString& c : cols.order) got.Or(c, cols.dec.value(c));
            }
            busy.remove(name);
        }
        auto it = tables.find(name);
        return it == tables.end() ? nullptr : &*it;
    }

    // Every column name that is decimal in at least one table, for names whose table cannot be
    // told. It is cached until Add_Made changes the catalog.
    const QSet<QString>& Decimal_Names() {
        if (!names) {
            // keys() gives a copy, which the loop needs because Table takes entries out of
            // `pending`.
            for (const QString& name : pending.keys()) Table(name);
            QSet<QString> all;
            for (const Col_Map& cols : std::as_const(tables))
                for (auto it = cols.dec.begin(); it != cols.dec.end(); ++it)
                    if (it.value()) all.insert(it.key());
            names = all;
        }
        return *names;
    }
};

Statement::Impl::Impl(std::vector<Tok> tokens, Catalog& cat, QString whole)
    : toks(std::move(tokens)), catalog(cat), text(std::move(whole)) {
    n = static_cast<int>(toks.size());
    match.assign(static_cast<size_t>(n), -1);
    std::vector<int> stack, cases;
    for (int k = 0; k < n; ++k) {
        if (toks[k].text == QLatin1String("(")) {
            // A closing parenthesis with none open is ignored, and one left open keeps -1. Text
            // that does not balance is still read.
            stack.push_back(k);
        } else if (toks[k].text == QLatin1String(")") && !stack.empty()) {
            const int o = stack.back();
            stack.pop_back();
            match[static_cast<size_t>(o)] = k;
            match[static_cast<size_t>(k)] = o;
        }
        if (toks[k].up == QLatin1String("CASE")) {
            cases.push_back(k);
        } else if (toks[k].up == QLatin1String("END") && !cases.empty()) {
            caseOpen.insert(k, cases.back());
            caseEnd.insert(cases.back(), k);
            cases.pop_back();
        }
    }
    blockOf.assign(static_cast<size_t>(n), nullptr);
    top = New_Region(0, n, nullptr);
    // Scan relies on the finished `match`, and Read_Function on that and on the catalog.
    Scan(top);
    Read_Function();
}

bool Statement::Impl::Catalog_Column(const QString& table, const QString& column) {
    Col_Map* cols = catalog.impl->Table(table);
    return cols && cols->dec.value(column);
}

std::pair<Col_Map, bool> Statement::Impl::Columns(const Source& src, Block* block) {
    if (src.region) return Named(Region_Outputs(src.region), src.names);
    if (src.table.isEmpty()) return {Col_Map(), true};
    // The nearest WITH query of that name comes before a table of the catalog, as in SQL. The
    // climb goes from the block's own region outwards.
    for (Block* b = block; b; b = b->region->parent) {
        auto it = b->region->ctes.constFind(src.table);
        if (it != b->region->ctes.constEnd()) return Named(Region_Outputs(it->second), it->first);
    }
    if (Col_Map* cols = catalog.impl->Table(src.table)) return {*cols, false};
    // An unknown table is open: it may hold any column.
    return {Col_Map(), true};
}

bool Statement::Impl::Decimal_Name(int k) {
    if (auto it = memo.constFind(k); it != memo.constEnd()) return *it;
    // Entered before the lookup, so that a name whose reading leads back to this same token ends
    // there as not decimal. The real answer replaces it below.
    memo.insert(k, false);
    const QStringList parts = Name_Parts(toks[k].text);
    const QString col = parts.constLast();
    Block* block = blockOf[static_cast<size_t>(k)];
    std::optional<bool> found;
    if (parts.size() >= 2) {
        const QString& owner = parts.at(parts.size() - 2);
        for (Block* b = block; b; b = b->parent) {
            const std::vector<Source> srcs = Sources(b);
            // The alias hides the table's name: in FROM T X, X.AMT finds the source and T.AMT does
            // not.
            const auto src = std::find_if(srcs.begin(), srcs.end(), [&](const Source& s) { return s.Name() == owner; });
            if (src != srcs.end()) {
                const auto [cols, more] = Columns(*src, b);
                if (cols.contains(col)) found = cols.dec.value(col);
                // The nearest source of that name settles the matter. If it does not list the
                // column, no outer query is asked, and the names known as decimal decide.
                break;
            }
        }
    } else {
        // The innermost block with the column wins, as in SQL. When several of its sources have
        // the name, one decimal among them is enough.
        for (Block* b = block; b; b = b->parent) {
            bool any = false, holds = false, open = false;
            const std::vector<Source> srcs = Sources(b);
            for (const Source& s : srcs) {
                const auto [cols, more] = Columns(s, b);
                if (cols.contains(col)) {
                    any = true;
                    holds = holds || cols.dec.value(col);
                }
                open = open || more;
            }
            if (any) {
                found = holds;
                break;
            }
            // Sources come first and the alias second. The alias is not asked for while the
            // block's outputs are being worked out, which would only give the open answer for a
            // busy block.
            if (b == block && b->kind == Block::Select && !b->busy) {
                // a column's alias of the same SELECT (ORDER BY A)
                std::optional<bool> alias;
                for (const auto& [name, dec] : Block_Outputs(b).cols)
                    if (!name.isEmpty() && name == col) alias = dec;
                if (alias) {
                    found = alias;
                    break;
                }
            }
            // The column may belong to the source with unknown columns, so an outer query's column
            // of the same name would be a guess. The fallback below decides instead.
            if (open) break;
        }
    }
    if (!found) {
        // A parameter is asked only after the sources, so a column found in one of the query's
        // tables goes before a parameter of the same name.
        if (k >= fnFrom && fnParams.contains(col)) found = fnParams.value(col);
        else found = catalog.impl->Decimal_Names().contains(col);
    }
    memo.insert(k, *found);
    return *found;
}

std::vector<Hit> Statement::Impl::Hits(const Reading& reading) {
    std::vector<Hit> out;
    // the whole-units forms: their arithmetic is rounded once; of their
    // argument only an aggregate is a hit
    std::vector<std::pair<int, int>> forms;
    QSet<int> exactSums;
    for (int k = 0; k < n; ++k) {
        int last = 0, lo = 0, hi = 0;
        if (!Units_Form(k, &last, &lo, &hi)) continue;
        forms.push_back({k, last});
        // (SUM(x)) or SUM(x): the sum helper's form on PostgreSQL
        if (toks[lo].text == QLatin1String("(") && hi - lo >= 2) {
            // Takes off the outer parentheses, so that (SUM(x)) and SUM(x) are judged alike.
            ++lo;
            --hi;
        }
        // The operand has to be one SUM and nothing else, its closing parenthesis being the
        // operand's last token. SUM(A) + SUM(B) ends later than the first SUM and is not excused.
        if (reading.exact_sums && toks[lo].up == QLatin1String("SUM") && lo + 1 < hi && Matched(lo + 1) && match[lo + 1] == hi)
            exactSums.insert(lo);
    }
    // Covers each token from CAST to its closing parenthesis, so arithmetic inside the operand is
    // let through as well as the multiplication by the power of ten.
    auto inForm = [&](int k) {
        return std::any_of(forms.begin(), forms.end(), [k](const auto& f) { return k >= f.first && k <= f.second; });
    };
    for (int k = 0; k < n; ++k) {
        const Tok& t = toks[k];
        if (t.kind == Kind::Id && kAggregates.contains(t.up) && k + 1 < n && toks[k + 1].text == QLatin1String("(") &&
            !exactSums.contains(k)) {
            const int end = At(k + 1, n - 1);
            // k + 2 is the first token of the argument. COUNT(AMT) inside it stays no hit, as
            // Decimal_At steps over it.
            const int at = Decimal_At(k + 2, end);
            if (at >= 0) out.push_back(Hit{t.seg, QStringLiteral("aggregate"), Shown(toks, k, end + 1), Column_Shown(at)});
        }
    }
    if (fnBody >= 0) {
        // the function's body, a string: read with its parameters
        QString body = toks[fnBody].text;
        if (body.startsWith(u'\'')) body.remove(0, 1);
        if (body.endsWith(u'\'')) body.chop(1);
        body.replace(QLatin1String("''"), QLatin1String("'"));
        Statement::Impl inner(Tokens({body}), catalog, body);
        inner.fnParams = fnParams;
        inner.fnPlaces = fnPlaces;
        // The body is a text of its own whose tokens count from 0, so the parameters are in scope
        // from its first token.
        inner.fnFrom = 0;
        for (Hit h : inner.Hits(reading)) {
            // Inside the body there is one piece, numbered 0. The caller's pieces are those of the
            // outer text, so the hit gets the piece of the string.
            h.segment = toks[fnBody].seg;
            out.push_back(h);
        }
    }
    // Inside a helper only aggregates are looked for; the arithmetic below is not read.
    if (reading.in_helper) return out;
    for (int k = 1; k < n; ++k) {
        const Tok& t = toks[k];
        if (t.kind != Kind::Op || !kArith.contains(t.text) || inForm(k)) continue;
        const Tok& p = toks[k - 1];
        // An operator has a left operand only after a value. The minus of SELECT -A follows a
        // keyword and the star of COUNT(*) follows a parenthesis that opens, so neither is
        // arithmetic. END is a keyword too, but it closes a CASE, which is a value.
        const bool ends = p.kind == Kind::Id || p.kind == Kind::Num || p.kind == Kind::Param || p.kind == Kind::Str ||
                          p.kind == Kind::Star;
        const bool binary = p.text == QLatin1String(")") || (ends && !Keywords().contains(p.up)) || p.up == QLatin1String("END");
        if (!binary) continue;
        // 0 - x is a negation, as exact as -x
        static const QRegularExpression zero(QStringLiteral("^0+(\\.0*)?$"));
        // Only a zero that starts its term: in B * 0 - AMT the zero belongs to the product, so the
        // minus is read as arithmetic.
        if (t.text == QLatin1String("-") && p.kind == Kind::Num && zero.match(p.text).hasMatch() &&
            (k < 2 || !kArith.contains(toks[k - 2].text)))
            continue;
        // the left operand
        int lo = k - 1;
        if (p.text == QLatin1String(")")) {
            // The operand next to the operator, not the whole chain. In AMT * 2 + 3 the star is a
            // hit because of AMT, and the plus, between 2 and 3, adds no second one.
            lo = At(k - 1, k - 1);
            // a call's name with it, a CAST's too
            if (lo > 0 && toks[lo - 1].kind == Kind::Id &&
                (!Keywords().contains(toks[lo - 1].up) || toks[lo - 1].up == QLatin1String("CAST")))
                --lo;
        } else if (p.up == QLatin1String("END")) {
            // From the END back to its CASE, so that every branch of the expression is read.
            lo = caseOpen.value(k - 1, k - 1);
        }
        // the right operand, past any unary sign
        int r = k + 1;
        while (r < n && (toks[r].text == QLatin1String("-") || toks[r].text == QLatin1String("+"))) ++r;
        if (r >= n) continue;
        int hi = r;
        // A parenthesis, a CASE or a call is taken to its own end; for a name or a number the one
        // token is the operand.
        if (toks[r].text == QLatin1String("(")) hi = At(r, n - 1);
        else if (toks[r].up == QLatin1String("CASE")) hi = caseEnd.value(r, n - 1);
        else if (toks[r].kind == Kind::Id && r + 1 < n && toks[r + 1].text == QLatin1String("(")) hi = At(r + 1, n - 1);
        // The left operand is asked first, so with decimals on both sides the hit names the left
        // column.
        int at = Decimal_At(lo, k);
        if (at < 0) at = Decimal_At(k + 1, hi + 1);
        if (at >= 0) out.push_back(Hit{t.seg, QStringLiteral("arithmetic"), Shown(toks, lo, hi + 1), Column_Shown(at)});
    }
    return out;
}

// REAL and a bare NUMERIC are decimal, and so is NUMERIC(18,2). NUMERIC(10) and NUMERIC(18,0) are
// not, having no decimals. The match is tied to the beginning only, so words after the type are
// ignored.
bool Is_Decimal_Type(const QString& declared) {
    const QRegularExpressionMatch m = Decimal_Type_Pattern().match(declared);
    if (!m.hasMatch()) return false;
    if (m.capturedLength(1)) return true;
    return !m.capturedLength(3) || (m.capturedLength(4) && m.captured(4).toInt() > 0);
}

// The statement keeps a reference to the catalog, which has to outlive it. The joined text is kept
// too: Add_Made knows a statement by it.
Statement::Statement(const QStringList& pieces, Catalog& catalog)
    : impl(std::make_unique<Impl>(Tokens(pieces), catalog, pieces.join(QString()))) {}

Statement::~Statement() = default;

std::vector<Hit> Statement::Hits(const Reading& reading) { return impl->Hits(reading); }

// Tables are entered with their types at once, while a view only waits with its query. Since that
// is read at the first request, a view may use another that comes later in the listing.
Catalog::Catalog(const QJsonObject& listing) : impl(std::make_unique<Impl>()) {
    const QJsonObject tables = listing.value(QLatin1String("tables")).toObject();
    for (auto t = tables.begin(); t != tables.end(); ++t) {
        Col_Map& cols = impl->tables[t.key().toUpper()];
        const QJsonObject declared = t.value().toObject();
        for (auto c = declared.begin(); c != declared.end(); ++c)
            cols.Or(c.key().toUpper(), Is_Decimal_Type(c.value().toString()));
        impl->declared.insert(t.key().toUpper());
    }
    const QJsonObject views = listing.value(QLatin1String("views")).toObject();
    for (auto v = views.begin(); v != views.end(); ++v) {
        const QString name = v.key().toUpper();
        impl->declared.insert(name);
        const QJsonObject info = v.value().toObject();
        auto st = std::make_shared<Statement>(QStringList{info.value(QLatin1String("sql")).toString()}, *this);
        QStringList names;
        for (const QJsonValue c : info.value(QLatin1String("columns")).toArray()) names << c.toString().toUpper();
        std::optional<Made> made;
        for (Made& m : st->impl->Made_Tables())
            if (m.name == name) {
                made = std::move(m);
                break;
            }
        if (made && made->query) {
            impl->pending[name].push_back(
                {st, made->query, made->names && !made->names->isEmpty() ? *made->names : names});
        } else if (!impl->tables.contains(name)) {
            Col_Map& cols = impl->tables[name];
            for (const QString& c : names) cols.Or(c, false);
        }
    }
}

Catalog::~Catalog() = default;

// Returns true when the catalog learned something, which tells the caller that readings made
// before may no longer hold.
bool Catalog::Add_Made(const std::shared_ptr<Statement>& statement) {
    if (impl->madeTexts.contains(statement->impl->text)) return false;
    bool changed = false;
    // A column added to a table, the schema's too; a column the schema
    // declares keeps its declaration (the listing is the table as the
    // migrations left it, later changes of the column included).
    for (auto& [table, added] : statement->impl->Added_Columns()) {
        Col_Map& cols = impl->tables[table];
        const bool declared = impl->declared.contains(table);
        for (const QString& c : added.order)
            if (!declared || !cols.dec.contains(c)) changed = cols.Or(c, added.dec.value(c)) || changed;
    }
    for (Made& m : statement->impl->Made_Tables()) {
        if (impl->declared.contains(m.name)) continue;  // the schema's declaration stands
        if (m.declared) {
            Col_Map& cols = impl->tables[m.name];
            for (const QString& c : m.declared->order) changed = cols.Or(c, m.declared->dec.value(c)) || changed;
        } else {
            // The shared pointer is kept with the query, so the Statement lives on until Table has
            // worked the columns out.
            impl->pending[m.name].push_back({statement, m.query, m.names});
            changed = true;
        }
    }
    if (changed) {
        impl->madeTexts.insert(statement->impl->text);
        // The cached set of decimal names lacks the new columns; it is built again at the next
        // request.
        impl->names.reset();
    }
    return changed;
}

QStringList Catalog::Decimal_Columns() {
    // Waiting queries are worked out first, or the decimal columns of views would be left out.
    for (const QString& name : impl->pending.keys()) impl->Table(name);
    QStringList out;
    for (auto t = impl->tables.begin(); t != impl->tables.end(); ++t)
        for (auto c = t->dec.begin(); c != t->dec.end(); ++c)
            if (c.value()) out << t.key() + u'.' + c.key();
    // A QHash has no fixed order, so the sort makes the list the same from run to run.
    out.sort();
    return out;
}

} // namespace orv::db::whole_units
