"""What a SQL text reckons, for the whole-units SQL check
(scripts/check_sql_whole_units.py).

A text's names are read as SQL reads them: each SELECT (or UPDATE, DELETE,
INSERT) reads its sources, the tables and views of its FROM or JOIN, a
subquery's columns (aliased with AS or without), a WITH query's columns
(its column list or its SELECT's), each known as TABLE.COLUMN; a name is
looked up in the sources of its own SELECT, then of the SELECTs around it,
and a qualified one (d.COL) in the source of that alias. A column is
decimal by the table it is read from: the schema's declared type, a view's
column by what the view's SELECT gives it, a table the code makes (CREATE
TEMP TABLE ..., CREATE TABLE ... AS SELECT) by its own declaration. A name
no source of the text holds (a fragment: a helper's argument, a piece of
SQL put together elsewhere) is decimal when it is a decimal column of any
table. A value is decimal when a decimal column stands in it outside a
COUNT(...), a CASE's WHEN condition and a CAST to another type. Comments
(-- and /* */) are no SQL.

In it:
 - an aggregate SUM(...), TOTAL(...) or AVG(...) of a decimal value is a hit;
 - a binary + - * or / with a decimal value on either side is a hit;
 - in a whole-units helper's argument only an aggregate is (the helper
   rounds its arithmetic once, but a sum inside it sums doubles first).
MIN, MAX, comparisons and a unary minus (0 - x too) keep the stored value
exactly and are no hits."""
import bisect
import re

from cpp_sql import OPAQUE, EXACT

SQL_TOKEN = re.compile(r"""
    (?P<comment>--[^\n]*|/\*.*?(?:\*/|\Z))
  | (?P<str>'(?:[^']|'')*'?)
  | (?P<id>(?:"[^"]*"|[A-Za-z_][A-Za-z_0-9$]*)(?:\s*\.\s*(?:"[^"]*"|[A-Za-z_][A-Za-z_0-9$]*))*(?:\s*\.\s*\*)?)
  | (?P<num>[0-9]+(?:\.[0-9]*)?(?:[eE][+-]?[0-9]+)?|\.[0-9]+)
  | (?P<param>\?|%\d+|:[A-Za-z_]\w*|\$\d+)
  | (?P<op>\|\||<>|<=|>=|!=|==|::|[-+*/%(),=<>;|&~])
  | (?P<ws>\s+)
  | (?P<other>.)
""", re.X | re.S)

KEYWORDS = {'SELECT', 'FROM', 'WHERE', 'AND', 'OR', 'NOT', 'THEN', 'ELSE', 'WHEN', 'CASE', 'END', 'ON', 'AS',
            'BY', 'IN', 'IS', 'BETWEEN', 'LIKE', 'ILIKE', 'GLOB', 'SET', 'VALUES', 'HAVING', 'RETURNING', 'UNION',
            'ALL', 'DISTINCT', 'JOIN', 'LEFT', 'RIGHT', 'INNER', 'OUTER', 'GROUP', 'ORDER', 'LIMIT', 'OFFSET',
            'EXISTS', 'ANY', 'SOME', 'WITH', 'RECURSIVE', 'INTO', 'UPDATE', 'INSERT', 'DELETE', 'USING', 'DESC',
            'ASC', 'ESCAPE', 'EXCEPT', 'INTERSECT', 'CROSS', 'FULL', 'NATURAL', 'OVER', 'PARTITION', 'RETURN', 'DO',
            'CONFLICT', 'NOTHING', 'FILTER', 'WINDOW', 'NULL', 'NULLS', 'FIRST', 'LAST', 'COLLATE', 'LATERAL',
            'FOR', 'ONLY', 'CREATE', 'TABLE', 'VIEW', 'TEMP', 'TEMPORARY', 'IF', 'ISNULL', 'NOTNULL', 'CAST',
            'MATERIALIZED', 'REPLACE'}
AGGREGATES = {'SUM', 'TOTAL', 'AVG'}
ARITH = {'+', '-', '*', '/'}
JOINS = {'JOIN', 'LEFT', 'RIGHT', 'INNER', 'OUTER', 'FULL', 'CROSS', 'NATURAL'}
# What ends a SELECT's list of columns or a FROM's list of sources.
CLAUSES = {'FROM', 'WHERE', 'GROUP', 'HAVING', 'ORDER', 'LIMIT', 'OFFSET', 'WINDOW', 'UNION', 'INTERSECT',
           'EXCEPT', 'RETURNING', 'FOR', 'SET', 'USING', 'VALUES', 'INTO', ';'}
MARKERS = re.compile(r'ORV_(?:OPAQUE|EXACT|PARAM_\d+)_$')
DECIMAL_TYPE = re.compile(r'\s*(?:(REAL|DOUBLE|FLOAT)\b|(NUMERIC|DECIMAL)\b\s*(\(\s*\d+\s*(?:,\s*(\d+)\s*)?\))?)', re.I)


def Is_Decimal_Type(declared):
    """Whether a declared type holds decimals: NUMERIC or DECIMAL with a
    scale above 0 or none given at all, REAL, DOUBLE PRECISION, FLOAT."""
    m = DECIMAL_TYPE.match(declared or '')
    if not m:
        return False
    if m.group(1):
        return True
    return not m.group(3) or (m.group(4) is not None and int(m.group(4)) > 0)


def Name_Parts(text):
    """The parts of a (dotted, quoted) name, upper case."""
    return [p.strip().strip('"').upper() for p in re.split(r'\s*\.\s*', text)]


class Tok:
    __slots__ = ('kind', 'text', 'up', 'path', 'line')

    def __init__(self, kind, text, path, line):
        self.kind, self.text, self.path, self.line = kind, text, path, line
        self.up = text.upper() if kind == 'id' else text


def Sql_Tokens(segs):
    """The SQL tokens of a text's segments, each with the file and line of its first character."""
    starts, pieces, at = [], [], 0
    for s in segs:
        starts.append(at)
        pieces.append(s[0])
        at += len(s[0])
    sql = ''.join(pieces)
    out = []
    for m in SQL_TOKEN.finditer(sql):
        kind = m.lastgroup
        if kind in ('ws', 'other', 'comment'):
            continue
        seg = segs[bisect.bisect_right(starts, m.start()) - 1]
        text = m.group(0)
        if kind == 'id' and text.endswith('*'):
            kind = 'star'
        out.append(Tok(kind, text, seg[1], seg[2]))
    return out


def Shown(toks):
    s = ' '.join(t.text for t in toks)
    s = s.replace(OPAQUE, '<expr>').replace(EXACT, '<whole units>')
    s = re.sub(r'ORV_PARAM_\d+_', '<expr>', s)
    s = re.sub(r'\( ', '(', re.sub(r' \)', ')', re.sub(r' ,', ',', s)))
    s = re.sub(r'\s+', ' ', s).strip()
    return s if len(s) <= 160 else s[:157] + '...'


class Region:
    """A query's tokens: the whole text, or a parenthesis holding a SELECT."""

    def __init__(self, lo, hi, parent):
        self.lo, self.hi, self.parent = lo, hi, parent
        self.blocks = []
        self.ctes = {}          # name -> (column names or None, Region)
        self.outputs = None
        self.busy = False


class Block:
    """One SELECT, UPDATE, DELETE or INSERT of a region, or the text before
    any (a fragment, a WITH's header)."""

    def __init__(self, region, kind, parent):
        self.region, self.kind, self.parent = region, kind, parent
        self.marks = []         # its tokens at the region's depth (a parenthesis by its '(')
        self.sources = None
        self.outputs = None
        self.busy = False


class Source:
    __slots__ = ('alias', 'table', 'region', 'names')

    def __init__(self, alias, table=None, region=None, names=None):
        self.alias, self.table, self.region, self.names = alias, table, region, names


class Statement:
    """The scopes of one SQL text and the decimal values in it."""

    def __init__(self, toks, catalog):
        self.toks, self.catalog = toks, catalog
        n = len(toks)
        self.match, stack = {}, []
        for k, t in enumerate(toks):
            if t.text == '(':
                stack.append(k)
            elif t.text == ')' and stack:
                o = stack.pop()
                self.match[o], self.match[k] = k, o
        self.case_open, cstack = {}, []
        for k, t in enumerate(toks):
            if t.up == 'CASE':
                cstack.append(k)
            elif t.up == 'END' and cstack:
                self.case_open[k] = cstack.pop()
        self.case_end = {o: e for e, o in self.case_open.items()}
        self.block_of = [None] * n
        self.region_at = {}
        self.top = Region(0, n, None)
        self.scan(self.top)
        self.memo = {}

    # ------------------------------------------------------------ structure

    def end_of(self, k, hi):
        e = self.match.get(k)
        return e if e is not None and e < hi else hi - 1

    def is_query(self, k):
        return k + 1 < len(self.toks) and self.toks[k + 1].up in ('SELECT', 'WITH', 'VALUES') and k in self.match

    def scan(self, region):
        toks = self.toks
        cur = Block(region, 'plain', region.parent)
        region.blocks.append(cur)
        prev = None
        k = region.lo
        while k < region.hi:
            t = toks[k]
            if t.text == '(':
                cur.marks.append(k)
                prev = ')'
                k = self.group(k, region.hi, cur)
                continue
            up = t.up
            if up == 'SELECT':
                cur = Block(region, 'select', region.parent)
                region.blocks.append(cur)
            elif up in ('UPDATE', 'DELETE', 'INSERT') and prev in (None, ';', ')'):
                cur = Block(region, 'dml', region.parent)
                region.blocks.append(cur)
            elif up == ';':
                cur = Block(region, 'plain', region.parent)
                region.blocks.append(cur)
            self.block_of[k] = cur
            cur.marks.append(k)
            prev = up
            k += 1
        for b in region.blocks:
            if b.kind == 'plain':
                self.read_with(b)

    def group(self, k, hi, cur):
        """Reads the parenthesis at k, in block cur: a query of its own, or
        more of cur. Returns the index past it."""
        e = self.end_of(k, hi)
        self.block_of[k] = self.block_of[e] = cur
        if self.is_query(k):
            sub = Region(k + 1, e, cur)
            self.region_at[k] = sub
            self.scan(sub)
        else:
            j = k + 1
            while j < e:
                if self.toks[j].text == '(':
                    j = self.group(j, e, cur)
                    continue
                self.block_of[j] = cur
                j += 1
        return e + 1

    def read_with(self, block):
        """WITH [RECURSIVE] name [(columns)] AS [NOT] [MATERIALIZED] (query), ..."""
        marks, toks = block.marks, self.toks
        i = next((x for x, m in enumerate(marks) if toks[m].up == 'WITH'), None)
        if i is None:
            return
        i += 1
        while i < len(marks):
            if toks[marks[i]].up == 'RECURSIVE':
                i += 1
                continue
            if toks[marks[i]].kind != 'id':
                return
            name = Name_Parts(toks[marks[i]].text)[-1]
            i += 1
            names = None
            if i < len(marks) and toks[marks[i]].text == '(' and marks[i] not in self.region_at:
                names = self.names_in(marks[i])
                i += 1
            while i < len(marks) and toks[marks[i]].up in ('AS', 'NOT', 'MATERIALIZED'):
                i += 1
            if i >= len(marks) or marks[i] not in self.region_at:
                return
            block.region.ctes[name] = (names, self.region_at[marks[i]])
            i += 1
            if i < len(marks) and toks[marks[i]].text == ',':
                i += 1
            else:
                return

    def names_in(self, k):
        e = self.match[k]
        return [Name_Parts(t.text)[-1] for t in self.toks[k + 1:e] if t.kind == 'id']

    def group_marks(self, k):
        """The tokens at the depth just inside the parenthesis at k."""
        e, out, j = self.match[k], [], k + 1
        while j < e:
            out.append(j)
            j = self.match[j] + 1 if self.toks[j].text == '(' and j in self.match else j + 1
        return out

    # ------------------------------------------------------------ sources

    def sources(self, block):
        if block.sources is None:
            block.sources = []
            marks, toks = block.marks, self.toks
            ups = [toks[m].up for m in marks]
            if block.kind == 'select':
                if 'FROM' in ups:
                    f = ups.index('FROM')
                    block.sources = self.source_list(marks[f + 1:])
            elif block.kind == 'dml':
                verb = ups[0]
                rest = marks[1:]
                if verb == 'DELETE' and ups[1:2] == ['FROM']:
                    rest = marks[2:]
                elif verb == 'INSERT':
                    at = ups.index('INTO') if 'INTO' in ups else 0
                    rest = marks[at + 1:]
                while rest and toks[rest[0]].up in ('OR', 'ROLLBACK', 'ABORT', 'REPLACE', 'FAIL', 'IGNORE', 'ONLY'):
                    rest = rest[1:]
                target = self.source_list(rest, one=True)
                block.sources = target
                if verb == 'INSERT' and target:
                    block.sources = target + [Source('EXCLUDED', table=target[0].table)]
                for word in ('FROM', 'USING'):
                    at = [x for x, u in enumerate(ups) if u == word and x > 1]
                    if at:
                        block.sources = block.sources + self.source_list(marks[at[0] + 1:])
        return block.sources

    def source_list(self, marks, one=False):
        toks, out, i = self.toks, [], 0
        while i < len(marks):
            t = toks[marks[i]]
            if t.up in CLAUSES or (t.up == 'ON' and not out):
                break
            if t.text == ',' or t.up in JOINS or t.up in ('LATERAL', 'ONLY'):
                i += 1
                continue
            src = None
            if t.text == '(':
                if marks[i] in self.region_at:
                    src = Source(None, region=self.region_at[marks[i]])
                    i += 1
                else:
                    out += self.source_list(self.group_marks(marks[i]))
                    i += 1
            elif t.kind == 'id' and t.up not in KEYWORDS:
                name = Name_Parts(t.text)[-1]
                i += 1
                if i < len(marks) and toks[marks[i]].text == '(':
                    src = Source(name)                  # a table's function: no columns known
                    i += 1
                else:
                    src = Source(name, table=name)
            else:
                i += 1
                continue
            if src is not None:
                if i < len(marks) and toks[marks[i]].up == 'AS':
                    i += 1
                if i < len(marks) and toks[marks[i]].kind == 'id' and toks[marks[i]].up not in KEYWORDS and \
                        not MARKERS.match(toks[marks[i]].text):
                    src.alias = Name_Parts(toks[marks[i]].text)[-1]
                    i += 1
                if i < len(marks) and toks[marks[i]].text == '(' and src.table is None and \
                        marks[i] not in self.region_at:
                    src.names = self.names_in(marks[i])
                    i += 1
                out.append(src)
                if one:
                    return out
            # its ON or USING condition
            while i < len(marks) and not (toks[marks[i]].text == ',' or toks[marks[i]].up in CLAUSES or
                                          (toks[marks[i]].up in JOINS and not
                                           (i + 1 < len(marks) and toks[marks[i + 1]].text == '('))):
                i += 1
        return out

    def columns(self, src, block):
        """A source's columns ({NAME: decimal}) and whether it may hold others."""
        if src.region is not None:
            return self.named(self.region_outputs(src.region), src.names)
        if src.table is None:
            return {}, True
        b = block
        while b is not None:
            cte = b.region.ctes.get(src.table)
            if cte is not None:
                return self.named(self.region_outputs(cte[1]), cte[0])
            b = b.region.parent
        cols = self.catalog.table(src.table)
        return (cols, False) if cols is not None else ({}, True)

    @staticmethod
    def named(outputs, names):
        cols, more = outputs
        if names:
            got = {}
            for k, n in enumerate(names):
                got[n] = got.get(n, False) or (cols[k][1] if k < len(cols) else False)
            return got, False
        out = {}
        for n, dec in cols:
            if n:
                out[n] = out.get(n, False) or dec
        return out, more

    # ------------------------------------------------------------ outputs

    def region_outputs(self, region):
        """A query's columns, [(name or None, decimal)], and whether there may
        be more: a column is decimal when any SELECT of its UNION gives it so."""
        if region.outputs is not None:
            return region.outputs
        if region.busy:
            return [], True
        region.busy = True
        cols, more = [], False
        for b in region.blocks:
            if b.kind != 'select':
                continue
            got, m = self.block_outputs(b)
            more = more or m
            if not cols:
                cols = list(got)
            else:
                cols = [(c[0], c[1] or (got[k][1] if k < len(got) else False)) for k, c in enumerate(cols)]
        region.busy = False
        region.outputs = (cols, more)
        return region.outputs

    def items(self, block):
        """The column list of a SELECT, each item as (lo, hi) token ranges."""
        marks, toks = block.marks, self.toks
        i = 1
        while i < len(marks) and toks[marks[i]].up in ('DISTINCT', 'ALL', 'ON'):
            i += 1 + (toks[marks[i]].up == 'ON')
        out, start = [], None
        while i < len(marks):
            m = marks[i]
            t = toks[m]
            if t.up in CLAUSES:
                break
            if t.text == ',':
                if start is not None:
                    out.append((start, last + 1))
                start = None
            else:
                if start is None:
                    start = m
                last = self.match[m] if t.text == '(' and m in self.match else m
            i += 1
        if start is not None:
            out.append((start, last + 1))
        return out

    def block_outputs(self, block):
        if block.outputs is not None:
            return block.outputs
        if block.busy:
            return [], True
        block.busy = True
        toks, cols, more = self.toks, [], False
        for lo, hi in self.items(block):
            if hi - lo == 1 and toks[lo].text == '*':
                for src in self.sources(block):
                    got, m = self.columns(src, block)
                    cols += list(got.items())
                    more = more or m
                continue
            if hi - lo == 1 and toks[lo].kind == 'star':
                alias = Name_Parts(toks[lo].text)[-2]
                for src in self.sources(block):
                    if (src.alias or src.table) == alias:
                        got, m = self.columns(src, block)
                        cols += list(got.items())
                        more = more or m
                continue
            name, end = None, hi
            last = toks[hi - 1]
            if hi - lo >= 2 and last.kind == 'id' and last.up not in KEYWORDS and len(Name_Parts(last.text)) == 1:
                before = toks[hi - 2]
                if before.up == 'AS' or before.kind in ('id', 'num', 'str', 'param') and before.up not in KEYWORDS \
                        or before.text == ')' or before.up == 'END':
                    name = last.up.strip('"')
                    end = hi - 2 if before.up == 'AS' else hi - 1
            if name is None and hi - lo == 1 and toks[lo].kind == 'id':
                name = Name_Parts(toks[lo].text)[-1]
            cols.append((name, self.decimal_value(lo, end)))
        block.busy = False
        block.outputs = (cols, more)
        return block.outputs

    # ------------------------------------------------------------ names

    def chain(self, block):
        while block is not None:
            yield block
            block = block.parent

    def decimal_name(self, k):
        """Whether the column token k names is decimal, read by the table
        it comes from."""
        if k in self.memo:
            return self.memo[k]
        self.memo[k] = False
        parts = Name_Parts(self.toks[k].text)
        col = parts[-1]
        block = self.block_of[k]
        found = None
        if len(parts) >= 2:
            for b in self.chain(block):
                src = next((s for s in self.sources(b) if (s.alias or s.table) == parts[-2]), None)
                if src is not None:
                    cols, more = self.columns(src, b)
                    found = cols.get(col)
                    break
        else:
            for b in self.chain(block):
                holds, open_ = [], False
                for s in self.sources(b):
                    cols, more = self.columns(s, b)
                    if col in cols:
                        holds.append(cols[col])
                    open_ = open_ or more
                if holds:
                    found = any(holds)
                    break
                if b is block and b.kind == 'select' and not b.busy:
                    # a column's alias of the same SELECT (ORDER BY A)
                    outs = dict((n, d) for n, d in self.block_outputs(b)[0] if n)
                    if col in outs:
                        found = outs[col]
                        break
                if open_:
                    break
        if found is None:
            found = col in self.catalog.decimal_names()
        self.memo[k] = found
        return found

    def is_column(self, k):
        t = self.toks[k]
        if t.kind != 'id' or t.up in KEYWORDS or MARKERS.match(t.text):
            return False
        return not (k + 1 < len(self.toks) and self.toks[k + 1].text == '(')

    def decimal_value(self, lo, hi):
        """Whether the expression [lo, hi) has a decimal value."""
        toks, k = self.toks, lo
        while k < hi:
            t = toks[k]
            if t.text == '(' and k in self.match:
                e = self.match[k]
                if k in self.region_at:
                    cols = self.region_outputs(self.region_at[k])[0]
                    if cols and cols[0][1]:
                        return True
                    k = e + 1
                    continue
                fn = toks[k - 1].up if k > lo else ''
                if fn == 'COUNT':
                    k = e + 1
                    continue
                if fn == 'CAST':
                    at = next((j for j in range(e - 1, k, -1) if toks[j].up == 'AS'), None)
                    if at is not None and not Is_Decimal_Type(' '.join(x.text for x in toks[at + 1:e])):
                        k = e + 1
                        continue
                k += 1
                continue
            if t.up == 'WHEN':
                depth, j = 0, k + 1
                while j < hi and not (depth == 0 and toks[j].up == 'THEN'):
                    depth += toks[j].up == 'CASE'
                    depth -= toks[j].up == 'END'
                    j += 1
                k = j + 1
                continue
            if self.is_column(k) and self.decimal_name(k):
                return True
            k += 1
        return False

    # ------------------------------------------------------------ hits

    def hits(self, in_helper):
        """(token, what, expression) of each hit."""
        toks, n, out = self.toks, len(self.toks), []
        for k, t in enumerate(toks):
            if t.kind == 'id' and t.up in AGGREGATES and k + 1 < n and toks[k + 1].text == '(':
                end = self.match.get(k + 1, n - 1)
                if self.decimal_value(k + 2, end):
                    out.append((t, 'aggregate', Shown(toks[k:end + 1])))
        if in_helper:
            return out
        ends = {'id', 'num', 'param', 'str', 'star'}
        for k, t in enumerate(toks):
            if t.kind != 'op' or t.text not in ARITH or k == 0:
                continue
            p = toks[k - 1]
            binary = p.text == ')' or (p.kind in ends and p.up not in KEYWORDS) or p.up == 'END'
            # 0 - x is a negation, as exact as -x
            if not binary or (t.text == '-' and p.kind == 'num' and re.fullmatch(r'0+(\.0*)?', p.text) and
                              (k < 2 or toks[k - 2].text not in ARITH)):
                continue
            # the left operand
            lo = k - 1
            if p.text == ')':
                lo = self.match.get(k - 1, k - 1)
                if lo > 0 and toks[lo - 1].kind == 'id' and toks[lo - 1].up not in KEYWORDS:
                    lo -= 1
            elif p.up == 'END':
                lo = self.case_open.get(k - 1, k - 1)
            # the right operand, past any unary sign
            r = k + 1
            while r < n and toks[r].text in ('-', '+'):
                r += 1
            if r >= n:
                continue
            hi = r
            if toks[r].text == '(':
                hi = self.match.get(r, n - 1)
            elif toks[r].up == 'CASE':
                hi = self.case_end.get(r, n - 1)
            elif toks[r].kind == 'id' and r + 1 < n and toks[r + 1].text == '(':
                hi = self.match.get(r + 1, n - 1)
            if self.decimal_value(lo, k) or self.decimal_value(k + 1, hi + 1):
                out.append((t, 'arithmetic', Shown(toks[lo:hi + 1])))
        return out

    # ------------------------------------------------------------ tables it makes

    def made_tables(self):
        """The tables (and views) the text makes: [(name, {COLUMN: decimal} or a Region)]."""
        toks, out = self.toks, []
        for k, t in enumerate(toks):
            if t.up != 'CREATE':
                continue
            j = k + 1
            while j < len(toks) and toks[j].up in ('GLOBAL', 'LOCAL', 'TEMP', 'TEMPORARY', 'UNLOGGED', 'OR',
                                                   'REPLACE'):
                j += 1
            if j >= len(toks) or toks[j].up not in ('TABLE', 'VIEW'):
                continue
            j += 1
            if j + 2 < len(toks) and toks[j].up == 'IF' and toks[j + 1].up == 'NOT' and toks[j + 2].up == 'EXISTS':
                j += 3
            if j >= len(toks) or toks[j].kind != 'id':
                continue
            name = Name_Parts(toks[j].text)[-1]
            j += 1
            names = None
            if j < len(toks) and toks[j].text == '(' and j in self.match and not self.is_query(j):
                after = self.match[j] + 1
                if after < len(toks) and toks[after].up == 'AS':
                    names, j = self.names_in(j), after
                else:
                    out.append((name, self.declared(j)))
                    continue
            if j < len(toks) and toks[j].up == 'AS':
                j += 1
                q = self.query_at(j)
                if q is not None:
                    out.append((name, (names, q)))
        return out

    def declared(self, k):
        """The columns a CREATE TABLE's parenthesis at k declares."""
        cols = {}
        for item in self.split_commas(k):
            if not item:
                continue
            first = self.toks[item[0]]
            if first.kind != 'id' or first.up in ('PRIMARY', 'UNIQUE', 'CONSTRAINT', 'FOREIGN', 'CHECK',
                                                  'EXCLUDE', 'KEY', 'INDEX'):
                continue
            typ = ' '.join(self.toks[j].text for j in item[1:])
            cols[Name_Parts(first.text)[-1]] = Is_Decimal_Type(typ)
        return cols

    def split_commas(self, k):
        out, cur = [], []
        for j in range(k + 1, self.match[k]):
            if self.toks[j].text == ',' and self.depth_in(k, j) == 0:
                out.append(cur)
                cur = []
            else:
                cur.append(j)
        out.append(cur)
        return out

    def depth_in(self, k, j):
        d = 0
        for x in range(k + 1, j):
            d += self.toks[x].text == '('
            d -= self.toks[x].text == ')'
        return d

    def query_at(self, j):
        """The region of the query starting at token j (CREATE ... AS SELECT)."""
        b = self.block_of[j] if j < len(self.toks) else None
        if b is None:
            return None
        if self.toks[j].text == '(' and j in self.region_at:
            return self.region_at[j]
        region = b.region
        sub = Region(j, region.hi, region.parent)
        sub.blocks = [x for x in region.blocks if x.marks and x.marks[0] >= j and x.kind == 'select']
        return sub if sub.blocks else None


class Catalog:
    """The decimal columns by table: the schema's tables and views as the
    build's reader lists them, and the tables the code makes."""

    def __init__(self, declared):
        self.tables = {t.upper(): {c.upper(): Is_Decimal_Type(ty) for c, ty in cols.items()}
                       for t, cols in declared.get('tables', {}).items()}
        self.pending = {}           # name -> [(Statement, Region or None, names)]
        self.busy = set()
        self.names = None
        for v, info in declared.get('views', {}).items():
            st = Statement(Sql_Tokens([(info.get('sql', ''), '', 0)]), self)
            made = [m for m in st.made_tables() if m[0] == v.upper()]
            names = [c.upper() for c in info.get('columns', [])]
            if made and not isinstance(made[0][1], dict):
                self.pending.setdefault(v.upper(), []).append((st, made[0][1][1], made[0][1][0] or names))
            else:
                self.tables.setdefault(v.upper(), {c: False for c in names})

    def add_made(self, st):
        for name, what in st.made_tables():
            if isinstance(what, dict):
                cols = self.tables.setdefault(name, {})
                for c, dec in what.items():
                    cols[c] = cols.get(c, False) or dec
            else:
                self.pending.setdefault(name, []).append((st, what[1], what[0]))
        self.names = None

    def table(self, name):
        if name in self.pending and name not in self.busy:
            self.busy.add(name)
            for st, region, names in self.pending.pop(name):
                cols, _ = st.named(st.region_outputs(region), names)
                got = self.tables.setdefault(name, {})
                for c, dec in cols.items():
                    got[c] = got.get(c, False) or dec
            self.busy.discard(name)
        return self.tables.get(name)

    def decimal_names(self):
        if self.names is None:
            for name in list(self.pending):
                self.table(name)
            self.names = {c for cols in self.tables.values() for c, dec in cols.items() if dec}
        return self.names

    def decimal_columns(self):
        for name in list(self.pending):
            self.table(name)
        return sorted(f'{t}.{c}' for t, cols in self.tables.items() for c, dec in cols.items() if dec)
