#!/usr/bin/env bash
# Fails when the SQL a program writes (the text of its string literals in
# src) sums or reckons a decimal column as itself: SQLite keeps a NUMERIC
# with decimals as a double, so a SUM of wide amounts, or an amount less
# another, drifts by a paisa. Amounts are summed and netted in SQL as whole
# paise (Paise_Sql, Sum_Paise_Sql), shares and rates as whole units of their
# decimals (Units_Sql, Sum_Units_Sql, Sum_Shares_Sql), all of platform/db/Money.h.
#
#     scripts/check-sql-whole-units.sh [--root DIR] [--hits] [--columns] [PATH...]
#
# DIR is the tree checked (its src, its schema and its allowed list; only
# read), this script's own tree without it.
# PATH is a file or a folder under src/ (src/assets, src/server/Posting.cpp);
# without one the whole of src is checked. It prints the number of hits per
# folder of src (--hits: every hit, as file:line: what: expression;
# --columns: the decimal columns it knows, and nothing else) and exits 1
# when there is any, 0 when there is none.
#
# The decimal columns are read from the schema's own declarations, the DDL
# in src/schema's migrations (CREATE TABLE ... and ALTER TABLE ... ADD):
# a column declared NUMERIC or DECIMAL with decimals (NUMERIC(18,2), or
# with no scale at all), REAL, DOUBLE PRECISION or FLOAT, as its latest
# migration declares it. NUMERIC(10) and NUMERIC(18,0) hold whole numbers.
#
# The SQL of a file is what its literals make together: adjacent literals,
# QStringLiteral(...) and its kin, a + of them, a .arg(...) filled into its
# %1, and a string constant or variable of the same file named in it (its
# latest text before the use). Anything else in it (a variable it cannot
# read, a call) is an operand of no known kind, never a decimal column. In
# that SQL:
#
#  - an aggregate SUM(...), TOTAL(...) or AVG(...) whose argument names a
#    decimal column (or an alias of one in the same statement) is a hit;
#  - a binary + - * or / with a decimal column, or an expression of one
#    (COALESCE(x, 0), a CASE, a parenthesis), on either side is a hit;
#  - the helpers' own arguments are whole units once made so: arithmetic in
#    Paise_Sql("A - B") is rounded once, but an aggregate in one
#    (Paise_Sql("SUM(A)")) sums doubles first and is a hit.
#
# MIN, MAX, comparisons and a unary minus keep the stored value exactly and
# are no hits.
#
# A use that must stay (a figure that is no sum and cannot drift): one line
# for it, saying why, in scripts/sql-whole-units-allowed.txt,
#
#     src/.../FILE.cpp | the expression as the check prints it, or its line's code | why
#
# An entry names one hit in one file, by the expression printed or by the
# whole line it stands on (comments left out, a run of blanks as one); an
# entry that matches no hit fails the check. It checks the code's
# conventions only; tests/scripts/check_sql_whole_units_test.sh tests it.
set -euo pipefail
# --root DIR: the tree to check (its src and its allowed list), this
# script's own by default; the tree is only read.
ORV_CHECKS_DIR="$(cd "$(dirname "$0")" && pwd)"
export ORV_CHECKS_DIR
root="$(dirname "$0")/.."
rest=()
while [ $# -gt 0 ]; do
    case "$1" in
        --root) [ $# -ge 2 ] || { echo "check-sql-whole-units: --root needs a folder" >&2; exit 2; }
                root="$2"; shift 2 ;;
        --root=*) root="${1#--root=}"; shift ;;
        *) rest+=("$1"); shift ;;
    esac
done
cd "$root" 2>/dev/null || { echo "check-sql-whole-units: no folder $root" >&2; exit 2; }
[ -d src ] || { echo "check-sql-whole-units: no src in $root" >&2; exit 2; }
exec python3 - ${rest[@]+"${rest[@]}"} <<'PY'
import os, re, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.environ['ORV_CHECKS_DIR'])
from allowed_list import Whole_Line, Read_Allowed

args = sys.argv[1:]
show_hits = '--hits' in args
show_columns = '--columns' in args
paths = [a.rstrip('/') for a in args if not a.startswith('--')]
for p in paths:
    if not (p == 'src' or p.startswith('src/')) or not os.path.exists(p):
        sys.exit(f"check-sql-whole-units: no such file or folder under src: {p}")

# ---------------------------------------------------------------- C++ text

def strip_comments(text):
    """Comments blanked (line breaks kept), literals kept as they are."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            j = text.find('\n', i)
            j = n if j < 0 else j
            out.append(' ' * (j - i)); i = j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r'[^\n]', ' ', text[i:j])); i = j
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c); i += 1; continue
            end = ')' + m.group(1) + '"'
            j = text.find(end, i + m.end())
            j = n if j < 0 else j + len(end)
            out.append(text[i:j]); i = j
        elif c in '"\'':
            if c == "'" and i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum():
                out.append(c); i += 1; continue          # a digit separator: 1'000
            j = i + 1
            while j < n and text[j] != c and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            out.append(text[i:j + 1]); i = j + 1
        else:
            out.append(c); i += 1
    return ''.join(out)

TOKEN = re.compile(r'''
    (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^(\s]*)\((?P<rawbody>.*?)\)(?P=delim)")
  | (?P<str>(?:u8|u|U|L)?"(?P<body>(?:[^"\\\n]|\\.)*)")
  | (?P<chr>(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)*')
  | (?P<id>[A-Za-z_][A-Za-z_0-9]*)
  | (?P<num>\.?[0-9](?:[0-9A-Za-z_.']|[eEpP][+-])*)
  | (?P<op>::|->|\+=|==|!=|<=|>=|&&|\|\||<<|>>|\+\+|--|[-+*/%=<>!&|^~?:;,.(){}\[\]#\\])
  | (?P<ws>\s+)
  | (?P<other>.)
''', re.S | re.X)

def unescape(body):
    return re.sub(r'\\(.)', lambda m: {'n': '\n', 't': '\t'}.get(m.group(1), m.group(1)), body)

def tokenize(code):
    toks, line = [], 1
    for m in TOKEN.finditer(code):
        kind = m.lastgroup
        text = m.group(0)
        if kind in ('raw', 'str'):
            body = m.group('rawbody') if kind == 'raw' else unescape(m.group('body'))
            toks.append(('str', body, line))
        elif kind == 'delim' or kind == 'rawbody' or kind == 'body':
            pass
        elif kind != 'ws':
            toks.append((kind if kind in ('id', 'num', 'chr') else 'op', text, line))
        line += text.count('\n')
    # a literal's own suffix (u"..."_s) belongs to it
    return [t for k, t in enumerate(toks)
            if not (t[0] == 'id' and t[1].startswith('_') and k and toks[k - 1][0] == 'str')]

# ---------------------------------------------------------------- the schema

SQL_TYPES = (r'NUMERIC|DECIMAL|REAL|DOUBLE|FLOAT|INTEGER|INT|BIGINT|SMALLINT|VARCHAR|CHAR|CHARACTER|TEXT|'
             r'DATE|TIMESTAMP|TIME|BOOLEAN|BLOB|BYTEA|SERIAL|BIGSERIAL')
COLUMN_DECL = re.compile(r'(?:^|[(,]|\bADD(?:\s+COLUMN)?\b)\s*"?([A-Za-z_][A-Za-z_0-9]*)"?\s+(' + SQL_TYPES +
                         r')\b(\s*\(\s*\d+\s*(?:,\s*(\d+)\s*)?\))?', re.I)
NOT_COLUMNS = {'AS', 'ADD', 'COLUMN', 'TYPE', 'TABLE', 'CAST', 'PRIMARY', 'KEY', 'CONSTRAINT', 'UNIQUE',
               'FOREIGN', 'CHECK', 'REFERENCES', 'DEFAULT', 'NOT', 'NULL'}

def is_decimal(typ, scale, sized):
    typ = typ.upper()
    if typ in ('REAL', 'DOUBLE', 'FLOAT'):
        return True
    if typ in ('NUMERIC', 'DECIMAL'):
        return not sized or (scale is not None and int(scale) > 0)
    return False

def decimal_columns():
    """Each column's latest declaration (by migration number) across src/schema."""
    latest = {}
    for root, dirs, files in os.walk('src/schema'):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(('.cpp', '.h')):
                continue
            with open(os.path.join(root, name), encoding='utf-8', errors='replace') as f:
                toks = tokenize(strip_comments(f.read()))
            migration = 0
            for k, (kind, text, line) in enumerate(toks):
                # out.push_back({51001, "...", ...}): the migration the DDL after it belongs to
                if kind == 'num' and k >= 2 and toks[k - 1][1] == '{' and toks[k - 2][1] == '(':
                    try:
                        migration = int(text.replace("'", ''))
                    except ValueError:
                        pass
                if kind != 'str':
                    continue
                for m in COLUMN_DECL.finditer(text):
                    col = m.group(1).upper()
                    if col in NOT_COLUMNS or re.fullmatch(SQL_TYPES, col, re.I):
                        continue
                    # CAST(x AS NUMERIC(18,2)) is no declaration
                    before = text[:m.start(1)].rstrip().rstrip('"')
                    if re.search(r'\bAS\s*$', before, re.I):
                        continue
                    dec = is_decimal(m.group(2), m.group(4), bool(m.group(3)))
                    key = (migration, line)
                    old = latest.get(col)
                    if old is None or key >= old[0]:
                        latest[col] = (key, dec)
    return {c for c, (_, dec) in latest.items() if dec}

DECIMALS = decimal_columns()
if show_columns:
    print('\n'.join(sorted(DECIMALS)))
    sys.exit(0)

# ---------------------------------------------------------------- the SQL a file writes

WRAPPERS = {'QStringLiteral', 'QLatin1String', 'QLatin1StringView', 'QString', 'QStringView', 'QByteArray',
            'QByteArrayLiteral', 'QLatin1Literal', 'fromLatin1', 'fromUtf8', 'fromLocal8Bit', 'fromStdString',
            'std::string', 'string', 'QAnyStringView', 'QUtf8StringView'}
HELPERS = {'Paise_Sql', 'Sum_Paise_Sql', 'Units_Sql', 'Sum_Units_Sql', 'Sum_Shares_Sql'}
KEEPS = {'trimmed', 'simplified', 'toUpper', 'toLower', 'toUtf8', 'toLatin1', 'toStdString', 'c_str',
         'data', 'constData', 'toString'}
OPAQUE, EXACT = 'ORV_OPAQUE_', 'ORV_EXACT_'

class Text:
    """SQL text built from fragments, each character's source line kept."""
    def __init__(self, segs=None, real=False):
        self.segs = segs or []          # [(text, line)]
        self.real = real                # holds a literal's text
    def add(self, other):
        if self.segs:
            self.segs.append((' ', self.segs[-1][1]))
        self.segs += other.segs
        self.real = self.real or other.real
    def fill(self, value):
        """Qt's arg(): the lowest %N, every one of it, replaced by value."""
        nums = [int(m.group(1)) for s, _ in self.segs for m in re.finditer(r'%(\d{1,2})', s)]
        if not nums:
            return
        low, out = min(nums), []
        for s, line in self.segs:
            parts = re.split(r'%' + str(low) + r'(?!\d)', s)
            for k, p in enumerate(parts):
                if k:
                    out += [(' ', line)] + value.segs + [(' ', line)]
                if p:
                    out.append((p, line))
        self.segs = out
        self.real = self.real or value.real

def opaque(line, what=OPAQUE):
    return Text([(f' {what} ', line)])

def group_end(toks, i):
    """Index of the token closing the bracket at toks[i]."""
    pairs = {'(': ')', '[': ']', '{': '}'}
    depth = 0
    for j in range(i, len(toks)):
        t = toks[j][1] if toks[j][0] == 'op' else None
        if t in pairs:
            depth += 1
        elif t in (')', ']', '}'):
            depth -= 1
            if depth == 0:
                return j
    return len(toks) - 1

BLOCK_AFTER = {')', 'else', 'try', 'do', 'const', 'override', 'noexcept', 'namespace', 'final', 'mutable'}
BLOCK_OF = {'namespace', 'struct', 'class', 'enum', 'union'}

def opens_block(cur):
    """Whether the '{' ending cur opens a block (a body, a branch, a
    namespace), not a value (QVariantList{...}, x = {...})."""
    if len(cur) < 2:
        return True
    before = cur[-2]
    if before[1] in BLOCK_AFTER or before[1] in (';', '{', '}', ':'):
        return True
    k = len(cur) - 2
    while k >= 0 and (cur[k][0] == 'id' or cur[k][1] == '::'):
        if cur[k][1] in BLOCK_OF:
            return True
        k -= 1
    return False

def split_top(toks, sep):
    """toks split at each sep outside brackets; a statement also ends with
    the block it ends in (if (...) { ... } is one of its own)."""
    out, cur, depth, block = [], [], 0, False
    for t in toks:
        if t[0] == 'op' and t[1] in '([{':
            if depth == 0 and t[1] == '{' and sep == ';':
                block = opens_block(cur + [t])
            depth += 1
        elif t[0] == 'op' and t[1] in ')]}':
            depth -= 1
        if depth == 0 and t[0] == 'op' and t[1] in sep:
            out.append(cur); cur = []
        else:
            cur.append(t)
            if depth == 0 and t[1] == '}' and block:
                out.append(cur); cur = []; block = False
    out.append(cur)
    return out

NOT_FUNCTIONS = {'if', 'for', 'while', 'switch', 'catch', 'return', 'sizeof', 'decltype', 'alignof', 'static_assert'}
PARAM = re.compile(r' ORV_PARAM_(\d+)_ ')

def carries(t):
    """Whether a text holds a function's parameter, filled where it is called."""
    return any(PARAM.search(x) for x, _ in t.segs)

class File_Sql:
    """The SQL texts a file makes. A function of the file (or, named
    nowhere else, of another file: others) that returns SQL stands for
    its text where it is called, its parameters filled by the call's
    arguments."""
    def __init__(self, toks, others=None):
        self.toks = toks
        self.defs = {}          # name -> [(line, Text)]
        self.texts = []         # (Text, in_helper)
        self.used = set()
        self.returns = {}       # function -> [Text]
        self.others = others or {}
        self.funcs = []
        self.unknown = set()    # functions called before the file defines them
        self.prior = {}
        self.seq(toks)
        if self.unknown & set(self.returns):
            # read again, knowing every function of the file
            self.prior, self.returns = self.returns, {}
            self.defs, self.texts, self.used = {}, [], set()
            self.seq(toks)
        for name, found in self.returns.items():
            for v in found:
                if id(v) not in self.used:
                    self.emit(v)
        # a string of the file is checked where it is used (in a helper's
        # argument it is whole units); one never used is checked as it is
        # (a variable given another text in each branch: each text it was given)
        for found in self.defs.values():
            for _, v in found:
                if id(v) not in self.used:
                    self.emit(v)

    def define(self, name, value, line, append=False):
        if not value.real:
            return
        if append and self.defs.get(name):
            t = Text(list(self.defs[name][-1][1].segs), True)
            t.add(value)
            value = t
        self.defs.setdefault(name, []).append((line, value))

    def lookup(self, name, line):
        found = self.defs.get(name)
        if not found:
            return None
        before = [v for l, v in found if l <= line]
        v = before[-1] if before else found[0][1]
        self.used.add(id(v))
        return Text(list(v.segs), v.real)

    def called(self, name, args, line):
        """The text a call of a function returning SQL makes, or None."""
        found = self.returns.get(name) or self.prior.get(name) or self.others.get(name)
        if not found:
            self.unknown.add(name)
            return None
        v = max(found, key=lambda t: len(''.join(x for x, _ in t.segs)))
        for t in found:
            if id(t) not in self.used and t is not v:
                self.emit(t)
            self.used.add(id(t))
        vals = [self.concat(a) for a in args]
        out = []
        for seg, l in v.segs:
            parts = PARAM.split(seg)
            for k, part in enumerate(parts):
                if k % 2:
                    i = int(part)
                    arg = vals[i] if i < len(vals) and (vals[i].real or carries(vals[i])) else opaque(line)
                    out += arg.segs
                elif part:
                    out.append((part, l))
        return Text(out, True)

    def function(self, toks):
        """Whether toks define a function (NAME(params) ... { body }): its
        body read with each parameter standing as itself."""
        if len(toks) < 4 or toks[-1][1] != '}':
            return False
        depth, open_at = 0, None
        for k in range(len(toks) - 1, -1, -1):
            if toks[k][1] == '}':
                depth += 1
            elif toks[k][1] == '{':
                depth -= 1
                if depth == 0:
                    open_at = k
                    break
        if not open_at:
            return False
        k = open_at - 1
        while k >= 0 and toks[k][0] == 'id' and toks[k][1] in ('const', 'noexcept', 'override', 'final', 'mutable'):
            k -= 1
        if k < 2 or toks[k][1] != ')':
            return False
        depth, po = 0, None
        for j in range(k, -1, -1):
            if toks[j][1] == ')':
                depth += 1
            elif toks[j][1] == '(':
                depth -= 1
                if depth == 0:
                    po = j
                    break
        if po is None or po < 2 or toks[po - 1][0] != 'id' or toks[po - 1][1] in NOT_FUNCTIONS:
            return False
        if not (toks[po - 2][0] == 'id' or toks[po - 2][1] in ('>', '&', '*', '::', '&&')):
            return False
        if any(t[1] in ('=', '.', '->', '"') for t in toks[:po - 1]):
            return False
        name = toks[po - 1][1]
        line = toks[open_at][2]
        for i, param in enumerate(self.args(toks[po + 1:k])):
            cut = next((j for j, t in enumerate(param) if t[1] == '='), len(param))
            ids = [t for t in param[:cut] if t[0] == 'id']
            if ids:
                self.defs.setdefault(ids[-1][1], []).append((line, Text([(f' ORV_PARAM_{i}_ ', line)], False)))
        self.funcs.append(name)
        self.seq(toks[open_at + 1:-1])
        self.funcs.pop()
        return True

    def emit(self, value, in_helper=False):
        if value.real:
            self.texts.append((value, in_helper))

    def seq(self, toks):
        for stmt in split_top(toks, ';'):
            if stmt:
                self.statement(stmt)

    def statement(self, toks):
        if self.function(toks):
            return
        if toks[0][1] == 'return' and self.funcs:
            value = self.concat(toks[1:])
            if value.real:
                self.returns.setdefault(self.funcs[-1], []).append(value)
            return
        for part in split_top(toks, ','):
            if part:
                self.part(part)

    def part(self, toks):
        # an assignment or a declaration with its value: the value is a
        # string of the file, and the name stands for it after
        depth = 0
        for k, t in enumerate(toks):
            if t[0] == 'op' and t[1] in '([{':
                depth += 1
            elif t[0] == 'op' and t[1] in ')]}':
                depth -= 1
            elif depth == 0 and t[0] == 'op' and t[1] in ('=', '+='):
                lhs = [x for x in toks[:k] if x[1] not in ('[', ']')]
                value = self.concat(toks[k + 1:])
                if lhs and lhs[-1][0] == 'id':
                    self.define(lhs[-1][1], value, t[2], append=t[1] == '+=')
                else:
                    self.emit(value)
                    self.emit(self.concat(toks[:k]))
                return
        # const QString kX(QStringLiteral("...")) or kX{...}
        if (len(toks) >= 3 and toks[-1][1] in (')', '}') and toks[0][0] == 'id'):
            open_at = next((k for k in range(len(toks)) if toks[k][1] in ('(', '{') and group_end(toks, k) == len(toks) - 1), None)
            if open_at and open_at >= 2 and toks[open_at - 1][0] == 'id' and \
                    (toks[open_at - 2][0] == 'id' or toks[open_at - 2][1] in ('>', '&', '*')) and \
                    toks[open_at - 1][1] not in WRAPPERS | HELPERS and \
                    all(x[0] == 'id' or x[1] in ('::', '<', '>', '&', '*') for x in toks[:open_at - 1]):
                value = self.concat(toks[open_at + 1:-1])
                self.define(toks[open_at - 1][1], value, toks[open_at - 1][2])
                return
        self.emit(self.concat(toks))

    def args(self, toks):
        return [a for a in split_top(toks, ',') if a]

    def concat(self, toks):
        """The text an expression makes; its inner SQL (call arguments,
        initialisers, lambdas) emitted on its own. Of a choice (c ? a : b)
        the longer literal text stands for it, the other emitted on its own."""
        depth, q = 0, None
        for k, t in enumerate(toks):
            if t[0] == 'op' and t[1] in '([{':
                depth += 1
            elif t[0] == 'op' and t[1] in ')]}':
                depth -= 1
            elif depth == 0 and t[0] == 'op' and t[1] == '?':
                q = k
                break
        if q is not None:
            depth, nest, colon = 0, 0, None
            for k in range(q + 1, len(toks)):
                t = toks[k]
                if t[0] == 'op' and t[1] in '([{':
                    depth += 1
                elif t[0] == 'op' and t[1] in ')]}':
                    depth -= 1
                elif depth == 0 and t[0] == 'op' and t[1] == '?':
                    nest += 1
                elif depth == 0 and t[0] == 'op' and t[1] == ':':
                    if nest == 0:
                        colon = k
                        break
                    nest -= 1
            if colon is not None:
                self.emit(self.frags(toks[:q]))
                a, b = self.concat(toks[q + 1:colon]), self.concat(toks[colon + 1:])
                size = lambda t: (t.real, len(''.join(s for s, _ in t.segs)))
                keep, other = (a, b) if size(a) >= size(b) else (b, a)
                self.emit(other)
                return keep
        return self.frags(toks)

    def frags(self, toks):
        frags = []
        i, n = 0, len(toks)
        while i < n:
            kind, text, line = toks[i]
            if kind == 'str':
                frag = Text([(text, line)], True)
                while i + 1 < n and toks[i + 1][0] == 'str':
                    i += 1
                    frag.segs.append((toks[i][1], toks[i][2]))
                frags.append(frag)
                i += 1
                continue
            if kind == 'op' and text == '.' and i + 1 < n and toks[i + 1][0] == 'id' and frags:
                name = toks[i + 1][1]
                if i + 2 < n and toks[i + 2][1] == '(':
                    end = group_end(toks, i + 2)
                    inner = toks[i + 3:end]
                    if name == 'arg':
                        vals = [self.concat(a) for a in self.args(inner)]
                        numeric = any(a and a[0][0] in ('num', 'chr') for a in self.args(inner)[1:])
                        for v in (vals[:1] if numeric else vals):
                            frags[-1].fill(v if v.real or carries(v) else opaque(line))
                    elif name not in KEEPS:
                        self.seq(inner)
                    i = end + 1
                    continue
                i += 2
                continue
            if kind == 'id':
                # a qualified name: its last part names it
                j = i
                while j + 2 < n and toks[j + 1][1] == '::' and toks[j + 2][0] == 'id':
                    j += 2
                name = toks[j][1]
                after_member = i > 0 and toks[i - 1][1] in ('.', '->')
                if j + 1 < n and toks[j + 1][1] == '(':
                    end = group_end(toks, j + 1)
                    inner = toks[j + 2:end]
                    if name in WRAPPERS and not after_member:
                        a = self.args(inner)
                        frag = self.concat(a[0]) if a else Text()
                        for rest in a[1:]:
                            self.seq(rest)
                        if not frag.real and not carries(frag):
                            frag = opaque(line)
                    elif name in HELPERS and not after_member:
                        for a in self.args(inner):
                            self.emit(self.concat(a), in_helper=True)
                        frag = opaque(line, EXACT)
                    else:
                        frag = self.called(name, self.args(inner), line) if not after_member else None
                        if frag is None:
                            self.seq(inner)
                            frag = opaque(line)
                    frags.append(frag)
                    i = end + 1
                    continue
                known = self.lookup(name, line) if j == i and not after_member else None
                if after_member and frags and not frags[-1].real:
                    pass                    # a.b: one operand
                else:
                    frags.append(known if known is not None else opaque(line))
                i = j + 1
                continue
            if kind == 'op' and text in '([{':
                end = group_end(toks, i)
                inner = toks[i + 1:end]
                frag = None
                if text == '(' and len(self.args(inner)) == 1 and ';' not in [t[1] for t in inner]:
                    frag = self.concat(inner)
                    if not frag.real:
                        frag = None
                else:
                    self.seq(inner)
                if frag is not None:
                    frags.append(frag)
                elif not (frags and not frags[-1].real):
                    frags.append(opaque(line))
                i = end + 1
                continue
            i += 1
        out = Text()
        for p in frags:
            out.add(p)
        return out

# ---------------------------------------------------------------- the SQL's own reckoning

SQL_TOKEN = re.compile(r"""
    (?P<str>'(?:[^']|'')*')
  | (?P<id>"[^"]*"(?:\s*\.\s*"[^"]*")?|[A-Za-z_][A-Za-z_0-9$]*(?:\s*\.\s*[A-Za-z_][A-Za-z_0-9$]*)*)
  | (?P<num>[0-9]+(?:\.[0-9]*)?(?:[eE][+-]?[0-9]+)?|\.[0-9]+)
  | (?P<param>\?|%\d+|:[A-Za-z_]\w*)
  | (?P<op>\|\||<>|<=|>=|!=|==|::|[-+*/%(),=<>;|&~])
  | (?P<ws>\s+)
  | (?P<other>.)
""", re.X | re.S)
KEYWORDS = {'SELECT', 'FROM', 'WHERE', 'AND', 'OR', 'NOT', 'THEN', 'ELSE', 'WHEN', 'CASE', 'ON', 'AS',
            'BY', 'IN', 'IS', 'BETWEEN', 'LIKE', 'SET', 'VALUES', 'HAVING', 'RETURNING', 'UNION', 'ALL',
            'DISTINCT', 'JOIN', 'LEFT', 'RIGHT', 'INNER', 'OUTER', 'GROUP', 'ORDER', 'LIMIT', 'OFFSET',
            'EXISTS', 'ANY', 'SOME', 'WITH', 'INTO', 'UPDATE', 'INSERT', 'DELETE', 'USING', 'DESC', 'ASC',
            'ESCAPE', 'EXCEPT', 'INTERSECT', 'CROSS', 'FULL', 'NATURAL', 'OVER', 'PARTITION', 'RETURN', 'DO',
            'CONFLICT', 'NOTHING', 'FILTER', 'WINDOW'}
AGGREGATES = {'SUM', 'TOTAL', 'AVG'}
ARITH = {'+', '-', '*', '/'}

def sql_tokens(segs):
    """SQL tokens (kind, text, line) of a Text, '--' comments left out."""
    chars, lines = [], []
    for s, line in segs:
        chars.append(s); lines += [line] * len(s)
    sql = ''.join(chars)
    sql = re.sub(r"--[^\n]*", lambda m: ' ' * len(m.group(0)), sql)
    out = []
    for m in SQL_TOKEN.finditer(sql):
        if m.lastgroup in ('ws', 'other'):
            continue
        out.append((m.lastgroup, m.group(0), lines[m.start()] if m.start() < len(lines) else lines[-1]))
    return out

def column_name(tok):
    """The column an identifier names (alias.COL, "COL"), upper case."""
    return re.split(r'\s*\.\s*', tok)[-1].strip('"').upper()

def shown(toks):
    s = ' '.join(t[1] for t in toks)
    s = s.replace(OPAQUE, '<expr>').replace(EXACT, '<whole units>')
    s = re.sub(r'ORV_PARAM_\d+_', '<expr>', s)
    s = re.sub(r'\( ', '(', re.sub(r' \)', ')', re.sub(r' ,', ',', s)))
    s = re.sub(r'\s+', ' ', s).strip()
    return s if len(s) <= 160 else s[:157] + '...'

def sql_hits(value, in_helper):
    toks = sql_tokens(value.segs)
    n = len(toks)
    close, opened, stack = {}, {}, []
    for k, t in enumerate(toks):
        if t[1] == '(':
            stack.append(k)
        elif t[1] == ')' and stack:
            o = stack.pop(); close[o] = k; opened[k] = o
    case_open, cstack = {}, []
    for k, t in enumerate(toks):
        w = t[1].upper() if t[0] == 'id' else ''
        if w == 'CASE':
            cstack.append(k)
        elif w == 'END' and cstack:
            case_open[k] = cstack.pop()
    decimals = set(DECIMALS)
    # an alias of a decimal expression is decimal in the same statement
    for k, t in enumerate(toks):
        if t[0] == 'id' and t[1].upper() == 'AS' and k + 1 < n and toks[k + 1][0] == 'id':
            start = k - 1
            if start >= 0 and toks[start][1] == ')':
                start = opened.get(start, start)
                if start > 0 and toks[start - 1][0] == 'id':
                    start -= 1
            elif start >= 0 and toks[start][0] == 'id' and toks[start][1].upper() == 'END':
                start = case_open.get(start, start)
            item = toks[start:k]
            if any(x[0] == 'id' and column_name(x[1]) in decimals for x in item) and \
                    not any(x[1] == EXACT for x in item):
                decimals.add(column_name(toks[k + 1][1]))

    def names_decimal(lo, hi):
        return any(toks[x][0] == 'id' and column_name(toks[x][1]) in decimals for x in range(lo, hi))

    hits = []
    for k, t in enumerate(toks):
        if t[0] == 'id' and t[1].upper() in AGGREGATES and k + 1 < n and toks[k + 1][1] == '(':
            end = close.get(k + 1, n - 1)
            if names_decimal(k + 2, end):
                hits.append((t[2], 'aggregate', shown(toks[k:end + 1])))
    if in_helper:
        return hits
    operand_end = {'id', 'num', 'param', 'str'}
    for k, t in enumerate(toks):
        if t[0] != 'op' or t[1] not in ARITH or k == 0:
            continue
        p = toks[k - 1]
        binary = p[1] == ')' or (p[0] in operand_end and p[1].upper() not in KEYWORDS) or \
            (p[0] == 'id' and p[1].upper() == 'END')
        # 0 - x is a negation, as exact as -x
        if not binary or (t[1] == '-' and p[0] == 'num' and re.fullmatch(r'0+(\.0*)?', p[1]) and
                          (k < 2 or toks[k - 2][1] not in ARITH)):
            continue
        # the left operand
        lo = k - 1
        if p[1] == ')':
            lo = opened.get(k - 1, k - 1)
            if lo > 0 and toks[lo - 1][0] == 'id' and toks[lo - 1][1].upper() not in KEYWORDS:
                lo -= 1
        elif p[0] == 'id' and p[1].upper() == 'END':
            lo = case_open.get(k - 1, k - 1)
        # the right operand, past any unary sign
        r = k + 1
        while r < n and toks[r][1] in ('-', '+'):
            r += 1
        if r >= n:
            continue
        hi = r
        if toks[r][1] == '(':
            hi = close.get(r, n - 1)
        elif toks[r][0] == 'id' and toks[r][1].upper() == 'CASE':
            hi = next((e for e, o in case_open.items() if o == r), n - 1)
        elif toks[r][0] == 'id' and r + 1 < n and toks[r + 1][1] == '(':
            hi = close.get(r + 1, n - 1)
        if names_decimal(lo, k) or names_decimal(k + 1, hi + 1):
            hits.append((t[2], 'arithmetic', shown(toks[lo:hi + 1])))
    return hits

# ---------------------------------------------------------------- the files, the allowed list

# Every file of src read once: its tokens and its SQL; the functions
# returning SQL that one file only defines (a header declares it, another
# file calls it) are read into the files that call them.
READ = {}
for root, dirs, names in os.walk('src'):
    for x in names:
        if x.endswith(('.cpp', '.h')):
            p = os.path.join(root, x)
            with open(p, encoding='utf-8', errors='replace') as f:
                code = strip_comments(f.read())
            toks = tokenize(code)
            READ[p] = (code, toks, File_Sql(toks))
by_name = {}
for p, (_, _, sql) in READ.items():
    for name, found in sql.returns.items():
        by_name.setdefault(name, []).append((p, found))
def may_matter(found):
    """Whether a function's SQL can make a hit where it is called: it names a
    decimal column or sums, or it takes its parameters in."""
    for t in found:
        text = ''.join(x for x, _ in t.segs)
        if PARAM.search(text) or re.search(r'\b(SUM|TOTAL|AVG)\s*\(', text, re.I) or \
                any(column_name(w) in DECIMALS for w in re.findall(r'[A-Za-z_][A-Za-z_0-9]*', text)):
            return True
    return False

GLOBAL_RETURNS = {n: v[0] for n, v in by_name.items() if len(v) == 1 and may_matter(v[0][1])}

def sql_of(path):
    code, toks, sql = READ[path]
    others = {n: found for n, (p, found) in GLOBAL_RETURNS.items() if p != path}
    calls = {t[1] for k, t in enumerate(toks) if t[0] == 'id' and t[1] in others and
             k + 1 < len(toks) and toks[k + 1][1] == '('}
    return File_Sql(toks, {n: others[n] for n in calls}) if calls else sql

def hits_of(path):
    code = READ[path][0]
    code_lines = code.split('\n')
    found = set()
    seen = set()
    for value, in_helper in sql_of(path).texts:
        key = (tuple(value.segs), in_helper)
        if key in seen:
            continue
        seen.add(key)
        for line, what, expr in sql_hits(value, in_helper):
            found.add((line, what, expr))
    return [(line, what, expr, Whole_Line(code_lines[line - 1]) if line <= len(code_lines) else '')
            for line, what, expr in sorted(found)]

allow_file = 'scripts/sql-whole-units-allowed.txt'
allowed = Read_Allowed(allow_file, 'the expression or its line')

tops = paths or ['src']
files = []
for top in tops:
    if os.path.isfile(top):
        files.append(top)
        continue
    for root, dirs, names in os.walk(top):
        dirs.sort()
        files += [os.path.join(root, x) for x in sorted(names) if x.endswith(('.cpp', '.h'))]

counts, failed = {}, False
for path in files:
    area = path.split(os.sep)[1] if path.count(os.sep) > 1 else os.path.basename(path)
    counts.setdefault(area, 0)
    for line, what, expr, code_line in hits_of(path):
        entry = next((a for a in allowed if a['path'] == path and a['code'] in (Whole_Line(expr), code_line)), None)
        if entry:
            entry['used'] = True
            continue
        counts[area] += 1
        if show_hits:
            print(f"{path}:{line}: {what}: {expr}")

checked = set(files)
for a in allowed:
    if a['path'] in checked and not a['used']:
        print(f"{allow_file}:{a['line']}: no such hit any more in {a['path']}: {a['code']}")
        failed = True

for area in sorted(counts):
    if counts[area] or not show_hits:
        print(f"{area}: {counts[area]}")
total = sum(counts.values())
print(f"decimal columns summed or reckoned in SQL outside whole units: {total}")
sys.exit(1 if total or failed else 0)
PY
