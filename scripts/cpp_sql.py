"""The SQL texts the C++ files of a tree write, for the whole-units SQL check
(scripts/check_sql_whole_units.py).

The SQL of a file is what its literals make together: adjacent literals,
QStringLiteral(...) and its kin, a + of them, a += onto a variable, an
.arg(...) filled into its lowest %N (glued to what stands around it, so
"LS_%1" given "AMT" is LS_AMT), a QString::asprintf(...) filled in order,
and a string constant or variable of the same file named in it (its latest
text before the use), or else a constant of a header or a macro of
literals (#define NAME "..."), when one file alone defines that name. A function (or
a lambda given to a name) that returns SQL is a routine: its text is read
once with each parameter standing for itself, and a call of it stands for
that text with the call's arguments in the parameters' places, whichever
file or function calls it and in whatever order they are read (a routine
of another file when only that file defines one of its name). Anything
else in the SQL (a variable it cannot read, another call) is an operand of
no known kind. The arguments of the whole-units helpers (Paise_Sql, ...)
are texts of their own, in whole units once made so; the helper's call is
an operand in whole units.

Each piece of text keeps the file and line it was written at."""
import re

from cpp_text import Tokens

WRAPPERS = {'QStringLiteral', 'QLatin1String', 'QLatin1StringView', 'QString', 'QStringView', 'QByteArray',
            'QByteArrayLiteral', 'QLatin1Literal', 'fromLatin1', 'fromUtf8', 'fromLocal8Bit', 'fromStdString',
            'std::string', 'string', 'QAnyStringView', 'QUtf8StringView'}
HELPERS = {'Paise_Sql', 'Sum_Paise_Sql', 'Units_Sql', 'Sum_Units_Sql', 'Sum_Shares_Sql'}
KEEPS = {'trimmed', 'simplified', 'toUpper', 'toLower', 'toUtf8', 'toLatin1', 'toStdString', 'c_str',
         'data', 'constData', 'toString'}
OPAQUE, EXACT = 'ORV_OPAQUE_', 'ORV_EXACT_'
PARAM = re.compile(r' ORV_PARAM_(\d+)_ ')
PRINTF = re.compile(r'%%|%[-+ #0]*(?:\d+|\*)?(?:\.(?:\d+|\*))?(?:hh|h|ll|l|q|L|z|j|t)?[sdiuxXfFgGeEcp]')
NOT_FUNCTIONS = {'if', 'for', 'while', 'switch', 'catch', 'return', 'sizeof', 'decltype', 'alignof', 'static_assert'}
BLOCK_AFTER = {')', 'else', 'try', 'do', 'const', 'override', 'noexcept', 'namespace', 'final', 'mutable'}
BLOCK_OF = {'namespace', 'struct', 'class', 'enum', 'union'}
SPECIFIERS = {'const', 'noexcept', 'override', 'final', 'mutable', 'constexpr'}


class Text:
    """SQL text built from fragments: segs are (text, path, line)."""
    __slots__ = ('segs', 'real')

    def __init__(self, segs=None, real=False):
        self.segs = segs or []
        self.real = real                # holds a literal's text

    def add(self, other):
        if self.segs:
            self.segs.append((' ',) + self.segs[-1][1:])
        self.segs += other.segs
        self.real = self.real or other.real

    def fill(self, value):
        """Qt's arg(): the lowest %N, every one of it, replaced by value."""
        nums = [int(m.group(1)) for s in self.segs for m in re.finditer(r'%(\d{1,2})', s[0])]
        if not nums:
            return
        low, out = min(nums), []
        for s, path, line in self.segs:
            parts = re.split(r'%' + str(low) + r'(?!\d)', s)
            for k, p in enumerate(parts):
                if k:
                    out += value.segs
                if p:
                    out.append((p, path, line))
        self.segs = out
        self.real = self.real or value.real

    def fill_printf(self, value):
        """QString::asprintf(): the first conversion (%s, %d, %lld, ...) replaced by value."""
        for k, (s, path, line) in enumerate(self.segs):
            m = PRINTF.search(s)
            while m and m.group(0) == '%%':
                m = PRINTF.search(s, m.end())
            if m:
                self.segs[k:k + 1] = ([(s[:m.start()], path, line)] if m.start() else []) + value.segs + \
                    ([(s[m.end():], path, line)] if m.end() < len(s) else [])
                self.real = self.real or value.real
                return

    def printed(self):
        """The %% of a format, once its conversions are filled, as the one % it prints."""
        self.segs = [(s.replace('%%', '%'), path, line) for s, path, line in self.segs]

    def carries(self):
        """Whether the text holds a routine's parameter, filled where it is called."""
        return any(PARAM.search(s[0]) for s in self.segs)

    def size(self):
        return (self.real, sum(len(s[0]) for s in self.segs))


class Routine:
    """A function of a file: its parameters' names and its body's tokens."""
    __slots__ = ('file', 'name', 'params', 'body', 'line', 'state', 'returns')

    def __init__(self, file, name, params, body, line):
        self.file, self.name, self.params, self.body, self.line = file, name, params, body, line
        self.state = 'unread'
        self.returns = []


class Source_File:
    """The tokens of one file and what its code makes of them."""

    def __init__(self, program, path, code):
        self.program, self.path = program, path
        self.toks = self.without_directives(Tokens(code))
        self.match = self.bracket_pairs()
        self.defs = {}          # name -> [(line, Text)]
        self.assigned = set()   # every name the file gives a value
        self.used = set()       # ids of the defs' texts used
        self.routines = {}      # name -> [Routine]
        self.reading = []       # the routines being read, innermost last
        self.outside = []       # the statements outside any routine

    def without_directives(self, toks):
        """The tokens with the preprocessor's lines left out; a macro of
        literals (#define NAME "..." "...") is one of the program's constants."""
        out, k = [], 0
        while k < len(toks):
            if toks[k][1] != '#' or (out and out[-1][2] == toks[k][2]):
                out.append(toks[k])
                k += 1
                continue
            line, j = toks[k][2], k + 1
            while j < len(toks) and toks[j][2] == line:
                if toks[j][1] == '\\' and j + 1 < len(toks):
                    line = toks[j + 1][2]
                j += 1
            body = toks[k + 1:j]
            if len(body) >= 3 and body[0][1] == 'define' and body[1][0] == 'id' and \
                    all(t[0] == 'str' or t[1] == '\\' for t in body[2:]):
                text = Text([(t[1], self.path, t[2]) for t in body[2:] if t[0] == 'str'], True)
                self.program.constants.setdefault(body[1][1], []).append((self.path, text))
            k = j
        return out

    def bracket_pairs(self):
        match, stack = {}, []
        for k, t in enumerate(self.toks):
            if t[0] != 'op':
                continue
            if t[1] in '([{' and len(t[1]) == 1:
                stack.append(k)
            elif t[1] in ')]}' and len(t[1]) == 1 and stack:
                o = stack.pop()
                match[o], match[k] = k, o
        return match

    def end_of(self, k, hi):
        """The index of the bracket closing toks[k], or the last one before hi."""
        e = self.match.get(k)
        return e if e is not None and e < hi else hi - 1

    def text(self, k):
        return self.toks[k][1]

    # ------------------------------------------------------------ structure

    def split(self, lo, hi, sep):
        """[lo, hi) split at each sep outside brackets, as ranges; with ';' a
        statement also ends with the block it ends in (if (...) { ... })."""
        toks, out, start, k = self.toks, [], lo, lo
        while k < hi:
            t = toks[k]
            if t[0] == 'op' and t[1] in ('(', '[', '{'):
                e = self.end_of(k, hi)
                if t[1] == '{' and sep == ';' and self.opens_block(start, k):
                    out.append((start, e + 1))
                    start = e + 1
                k = e + 1
                continue
            if t[0] == 'op' and t[1] == sep:
                out.append((start, k))
                start = k + 1
            k += 1
        out.append((start, hi))
        return [r for r in out if r[0] < r[1]]

    def opens_block(self, start, k):
        """Whether the '{' at k opens a block (a body, a branch, a namespace),
        not a value (QVariantList{...}, x = {...})."""
        if k - start < 1:
            return True
        before = self.toks[k - 1][1]
        if before in BLOCK_AFTER or before in (';', '{', '}', ':'):
            return True
        j = k - 1
        while j >= start and (self.toks[j][0] == 'id' or self.toks[j][1] == '::'):
            if self.toks[j][1] in BLOCK_OF:
                return True
            j -= 1
        return False

    def args(self, lo, hi):
        return self.split(lo, hi, ',')

    def routine_at(self, lo, hi):
        """The routine [lo, hi) defines (NAME(params) ... { body }), or None."""
        toks = self.toks
        if hi - lo < 4 or toks[hi - 1][1] != '}':
            return None
        open_at = self.match.get(hi - 1)
        if open_at is None or open_at <= lo:
            return None
        k = open_at - 1
        while k >= lo and toks[k][0] == 'id' and toks[k][1] in SPECIFIERS:
            k -= 1
        if k < lo + 2 or toks[k][1] != ')':
            return None
        po = self.match.get(k)
        if po is None or po < lo + 2 or toks[po - 1][0] != 'id' or toks[po - 1][1] in NOT_FUNCTIONS:
            return None
        if not (toks[po - 2][0] == 'id' or toks[po - 2][1] in ('>', '&', '*', '::', '&&')):
            return None
        if any(toks[j][1] in ('=', '.', '->') for j in range(lo, po - 1)):
            return None
        return Routine(self, toks[po - 1][1], self.params(po + 1, k), (open_at + 1, hi - 1), toks[open_at][2])

    def params(self, lo, hi):
        names = []
        for a, b in self.args(lo, hi):
            ids = []
            for j in range(a, b):
                if self.toks[j][1] == '=':
                    break
                if self.toks[j][0] == 'id':
                    ids.append(self.toks[j][1])
            names.append(ids[-1] if ids else None)
        return names

    def lambda_at(self, k, hi):
        """The lambda whose capture list opens at k ([...](params) ... {body}),
        and the index past it; or (None, k)."""
        toks = self.toks
        e = self.end_of(k, hi)
        j, params = e + 1, []
        if j < hi and toks[j][1] == '(':
            pe = self.end_of(j, hi)
            params = self.params(j + 1, pe)
            j = pe + 1
        while j < hi and toks[j][0] == 'id' and toks[j][1] in SPECIFIERS:
            j += 1
        if j < hi and toks[j][1] == '->':
            j += 1
            while j < hi and (toks[j][0] == 'id' or toks[j][1] in ('::', '<', '>', '&', '*')):
                j += 1
        if j >= hi or toks[j][1] != '{':
            return None, k
        be = self.end_of(j, hi)
        return Routine(self, '', params, (j + 1, be), toks[j][2]), be + 1

    # ------------------------------------------------------------ the file's outline

    def outline(self, lo=0, hi=None):
        """Registers the file's routines, and the statements outside them
        (its constants, a class's members) to be read once every file's
        routines are known."""
        hi = len(self.toks) if hi is None else hi
        for a, b in self.split(lo, hi, ';'):
            r = self.routine_at(a, b)
            if r is not None:
                self.routines.setdefault(r.name, []).append(r)
                self.program.routines.setdefault(r.name, []).append(r)
                continue
            if self.toks[b - 1][1] == '}' and self.is_scope(a, b):
                o = self.match.get(b - 1)
                if o is not None and o > a:
                    self.outline(o + 1, b - 1)
                    continue
            self.outside.append((a, b))

    def is_scope(self, a, b):
        """Whether [a, b) is a namespace, a class or an extern block."""
        o = self.match.get(b - 1)
        if o is None:
            return False
        head = [self.toks[j] for j in range(a, o)]
        if any(t[1] == '=' for t in head):
            return False
        return any(t[1] in ('namespace', 'class', 'struct', 'union', 'extern') for t in head)

    def read_routines(self):
        for found in list(self.routines.values()):
            for r in found:
                self.read(r)

    def read(self, r):
        """Reads a routine's body, once: its parameters stand for themselves."""
        if r.state != 'unread':
            return
        r.state = 'reading'
        f = r.file
        origin = (f.path, r.line)
        # the parameters, and what the body gives their names, are its own
        saved = {p: f.defs.get(p) for p in r.params if p}
        for i, p in enumerate(r.params):
            if p:
                f.defs[p] = [(r.line, Text([(f' ORV_PARAM_{i}_ ',) + origin]))]
        f.reading.append(r)
        f.seq(*r.body)
        f.reading.pop()
        for p, before in saved.items():
            for _, v in f.defs.get(p, ())[1:]:
                if id(v) not in f.used:
                    self.program.emit(v)
            if before is None:
                del f.defs[p]
            else:
                f.defs[p] = before
        r.state = 'read'
        for v in r.returns:
            self.program.emit(v)

    # ------------------------------------------------------------ statements

    def define(self, name, value, line, append=False):
        self.assigned.add(name)
        if not self.reading and not append and self.path.endswith('.h') and value.real and not value.carries():
            self.program.constants.setdefault(name, []).append((self.path, value))
        if not (value.real or value.carries()):
            # a name given no text (qint64 total = ...) holds none after
            if not append and self.defs.get(name):
                self.defs[name].append((line, Text(value.segs[:1])))
            return
        if append and self.defs.get(name):
            before = self.defs[name][-1][1]
            self.used.add(id(before))       # the longer text holds it
            t = Text(list(before.segs), before.real)
            t.add(value)
            value = t
        self.defs.setdefault(name, []).append((line, value))

    def lookup(self, name, line):
        found = self.defs.get(name)
        if not found:
            return self.program.constant(name) if name not in self.assigned else None
        v = found[0][1]
        for l, t in found:
            if l <= line:
                v = t
        self.used.add(id(v))
        return Text(list(v.segs), v.real)

    def routines_named(self, name):
        found = self.routines.get(name)
        if found:
            return found
        found = self.program.routines.get(name, ())
        files = {r.file for r in found}
        return found if len(files) == 1 else ()

    def called(self, name, args, line):
        """The text a call of a routine returning SQL makes, or None."""
        found = self.routines_named(name)
        if not found:
            return None
        for r in found:
            r.file.read(r)
        returns = [v for r in found for v in r.returns]
        if not returns:
            return None
        vals = [self.concat(a, b) for a, b in args]
        origin = (self.path, line)
        made = [self.filled(v, vals, origin) for v in returns]
        keep = max(made, key=Text.size)
        for t in made:
            if t is not keep:
                self.program.emit(t)
        return keep

    @staticmethod
    def filled(v, vals, origin):
        out = []
        for seg, path, l in v.segs:
            parts = PARAM.split(seg)
            for k, part in enumerate(parts):
                if k % 2:
                    i = int(part)
                    arg = vals[i] if i < len(vals) and (vals[i].real or vals[i].carries()) else None
                    out += arg.segs if arg else [(f' {OPAQUE} ',) + origin]
                elif part:
                    out.append((part, path, l))
        return Text(out, True)

    def seq(self, lo, hi):
        for a, b in self.split(lo, hi, ';'):
            self.statement(a, b)

    def statement(self, lo, hi):
        r = self.routine_at(lo, hi)
        if r is not None:
            # a routine of a local class: read where it stands
            self.routines.setdefault(r.name, []).append(r)
            self.read(r)
            return
        if self.toks[lo][1] == 'return' and self.reading:
            # each text of a choice (c ? a : b) is one the routine returns
            for a, b in self.choices(lo + 1, hi):
                value = self.concat(a, b)
                if value.real:
                    self.reading[-1].returns.append(value)
            return
        for a, b in self.split(lo, hi, ','):
            self.part(a, b)

    def part(self, lo, hi):
        toks = self.toks
        # an assignment or a declaration with its value: the value is a
        # string of the file, and the name stands for it after; a lambda
        # given to a name is a routine of that name
        k = lo
        while k < hi:
            t = toks[k]
            if t[0] == 'op' and t[1] in ('(', '[', '{'):
                k = self.end_of(k, hi) + 1
                continue
            if t[0] == 'op' and t[1] in ('=', '+='):
                lhs = [j for j in range(lo, k) if toks[j][1] not in ('[', ']')]
                name = toks[lhs[-1]][1] if lhs and toks[lhs[-1]][0] == 'id' else None
                if name and t[1] == '=' and k + 1 < hi and toks[k + 1][1] == '[':
                    r, end = self.lambda_at(k + 1, hi)
                    if r is not None and end == hi:
                        r.name = name
                        self.routines.setdefault(name, []).append(r)
                        self.read(r)
                        return
                value = self.concat(k + 1, hi)
                # a member of an object (part.text = ...) is named with it
                if name and lhs[-1] - 2 >= lo and toks[lhs[-1] - 1][1] in ('.', '->') and \
                        toks[lhs[-1] - 2][0] == 'id':
                    name = toks[lhs[-1] - 2][1] + '.' + name
                if name:
                    self.define(name, value, t[2], append=t[1] == '+=')
                else:
                    self.program.emit(value)
                    self.program.emit(self.concat(lo, k))
                return
            k += 1
        # const QString kX(QStringLiteral("...")) or kX{...}
        if hi - lo >= 3 and toks[hi - 1][1] in (')', '}') and toks[lo][0] == 'id':
            open_at = self.match.get(hi - 1)
            if open_at is not None and open_at >= lo + 2 and toks[open_at - 1][0] == 'id' and \
                    (toks[open_at - 2][0] == 'id' or toks[open_at - 2][1] in ('>', '&', '*')) and \
                    toks[open_at - 1][1] not in WRAPPERS | HELPERS and \
                    all(toks[j][0] == 'id' or toks[j][1] in ('::', '<', '>', '&', '*') for j in range(lo, open_at - 1)):
                value = self.concat(open_at + 1, hi - 1)
                self.define(toks[open_at - 1][1], value, toks[open_at - 1][2])
                return
        self.program.emit(self.concat(lo, hi))

    # ------------------------------------------------------------ expressions

    def at_depth(self, lo, hi):
        """The indexes of [lo, hi) outside its brackets."""
        toks, k = self.toks, lo
        while k < hi:
            if toks[k][0] == 'op' and toks[k][1] in ('(', '[', '{'):
                k = self.end_of(k, hi) + 1
                continue
            yield k
            k += 1

    def choice(self, lo, hi):
        """The '?' and ':' of a choice c ? a : b that [lo, hi) is, or None."""
        toks = self.toks
        q = next((k for k in self.at_depth(lo, hi) if toks[k][0] == 'op' and toks[k][1] == '?'), None)
        if q is None:
            return None
        nest = 0
        for k in self.at_depth(q + 1, hi):
            if toks[k][0] == 'op' and toks[k][1] == '?':
                nest += 1
            elif toks[k][0] == 'op' and toks[k][1] == ':':
                if nest == 0:
                    return q, k
                nest -= 1
        return None

    def choices(self, lo, hi):
        """The ranges of the texts an expression may be: each of a choice's."""
        c = self.choice(lo, hi)
        if c is None:
            return [(lo, hi)]
        self.program.emit(self.frags(lo, c[0]))
        return self.choices(c[0] + 1, c[1]) + self.choices(c[1] + 1, hi)

    def concat(self, lo, hi):
        """The text an expression makes; its inner SQL (call arguments,
        initialisers, lambdas) emitted on its own. Of a choice (c ? a : b)
        the longer literal text stands for it, the other emitted on its own."""
        c = self.choice(lo, hi)
        if c is not None:
            self.program.emit(self.frags(lo, c[0]))
            a, b = self.concat(c[0] + 1, c[1]), self.concat(c[1] + 1, hi)
            keep, other = (a, b) if a.size() >= b.size() else (b, a)
            self.program.emit(other)
            return keep
        return self.frags(lo, hi)

    def opaque(self, line, what=OPAQUE):
        return Text([(f' {what} ', self.path, line)])

    def frags(self, lo, hi):
        toks, frags, i = self.toks, [], lo
        while i < hi:
            kind, text, line = toks[i]
            if kind == 'str':
                frag = Text([(text, self.path, line)], True)
                while i + 1 < hi and toks[i + 1][0] == 'str':
                    i += 1
                    frag.segs.append((toks[i][1], self.path, toks[i][2]))
                frags.append(frag)
                i += 1
                continue
            if kind == 'op' and text == '.' and i + 1 < hi and toks[i + 1][0] == 'id' and frags:
                name = toks[i + 1][1]
                if i + 2 < hi and toks[i + 2][1] == '(':
                    end = self.end_of(i + 2, hi)
                    if name == 'arg':
                        args = self.args(i + 3, end)
                        vals = [self.concat(a, b) for a, b in args]
                        numeric = any(toks[a][0] in ('num', 'chr') for a, b in args[1:])
                        for v in (vals[:1] if numeric else vals):
                            frags[-1].fill(v if v.real or v.carries() else self.opaque(line))
                    elif name not in KEEPS:
                        self.seq(i + 3, end)
                    i = end + 1
                    continue
                i += 2
                continue
            if kind == 'id':
                # a qualified name: its last part names it
                j = i
                while j + 2 < hi and toks[j + 1][1] == '::' and toks[j + 2][0] == 'id':
                    j += 2
                name = toks[j][1]
                after_member = i > lo and toks[i - 1][1] in ('.', '->')
                if j + 1 < hi and toks[j + 1][1] == '(':
                    end = self.end_of(j + 1, hi)
                    args = self.args(j + 2, end)
                    if name == 'asprintf' and not after_member and args:
                        frag = self.concat(*args[0])
                        for a, b in args[1:]:
                            v = self.concat(a, b)
                            frag.fill_printf(v if v.real or v.carries() else self.opaque(line))
                        frag.printed()
                        if not frag.real and not frag.carries():
                            frag = self.opaque(line)
                    elif name in WRAPPERS and not after_member:
                        frag = self.concat(*args[0]) if args else Text()
                        for a, b in args[1:]:
                            self.seq(a, b)
                        if not frag.real and not frag.carries():
                            frag = self.opaque(line)
                    elif name in HELPERS and not after_member:
                        for a, b in args:
                            self.program.emit(self.concat(a, b), in_helper=True)
                        frag = self.opaque(line, EXACT)
                    else:
                        frag = self.called(name, args, line) if not after_member else None
                        if frag is None:
                            self.seq(j + 2, end)
                            frag = self.opaque(line)
                    frags.append(frag)
                    i = end + 1
                    continue
                known = None
                if not after_member:
                    known = self.lookup(name, line) if j == i else self.program.constant(name)
                if known is None and j == i and not after_member and i + 2 < hi and \
                        toks[i + 1][1] in ('.', '->') and toks[i + 2][0] == 'id' and \
                        not (i + 3 < hi and toks[i + 3][1] == '('):
                    known = self.lookup(name + '.' + toks[i + 2][1], line)
                    if known is not None:
                        frags.append(known)
                        i += 3
                        continue
                if not (after_member and frags and not frags[-1].real):     # a.b: one operand
                    frags.append(known if known is not None else self.opaque(line))
                i = j + 1
                continue
            if kind == 'op' and text == '[':
                r, end = self.lambda_at(i, hi)
                if r is not None:
                    self.read(r)
                    frags.append(self.opaque(line))
                    i = end
                    continue
            if kind == 'op' and text in ('(', '[', '{'):
                end = self.end_of(i, hi)
                frag = None
                inner = self.args(i + 1, end)
                if text == '(' and len(inner) == 1 and not any(toks[x][1] == ';' for x in range(i + 1, end)):
                    frag = self.concat(i + 1, end)
                    if not frag.real:
                        frag = None
                else:
                    self.seq(i + 1, end)
                if frag is not None:
                    frags.append(frag)
                elif not (frags and not frags[-1].real):
                    frags.append(self.opaque(line))
                i = end + 1
                continue
            i += 1
        out = Text()
        for p in frags:
            out.add(p)
        return out


class Program:
    """The SQL texts of a tree's files: each (Text, in_helper) once."""

    def __init__(self, files):
        self.routines = {}      # name -> [Routine], of every file
        self.constants = {}     # name -> [(path, Text)]: the headers' constants and the macros
        self.texts = []
        self.seen = set()
        self.files = [Source_File(self, path, code) for path, code in files]
        for f in self.files:
            f.outline()
        for f in self.files:
            for a, b in f.outside:
                f.statement(a, b)
        for f in self.files:
            f.read_routines()
        # a string of a file is checked where it is used (in a helper's
        # argument it is whole units); one never used is checked as it is
        for f in self.files:
            for found in f.defs.values():
                for _, v in found:
                    if id(v) not in f.used:
                        self.emit(v)

    def constant(self, name):
        """A header's constant or a macro of that name, when one file alone defines it."""
        found = self.constants.get(name, ())
        if not found or len({path for path, _ in found}) != 1:
            return None
        v = found[-1][1]
        return Text(list(v.segs), v.real)

    def emit(self, value, in_helper=False):
        if not value.real:
            return
        key = (tuple(value.segs), in_helper)
        if key not in self.seen:
            self.seen.add(key)
            self.texts.append((value, in_helper))
