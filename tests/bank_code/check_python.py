#!/usr/bin/env python3
"""Verify data/python_questions.json against the real python3 interpreter.

1. Validates the file format (keys, option labels, answer letters and their
   balance, duplicates, size limits of the quiz window).
2. Every question whose text contains a line break carries a code snippet:
   the lines after the first one.  The snippet is run as-is with python3 in a
   subprocess; its output (or "<Name> is raised" when it ends with an uncaught
   exception, or just "<Name>" for "which exception" questions) must equal the
   text of the option named by "answer" and must differ from every other
   option.  A snippet that runs cleanly and writes nothing to stdout or
   stderr counts as "Nothing is printed".  A stem may name the statement that runs the
   snippet ("what does asyncio.run(m()) print?", "after this code, what is
   EXPR?", answered with the repr of the value); that statement is appended
   before the run (see EPILOGUES).
3. Questions without a snippet that still depend on what Python does are
   paired below (by exact question text) with a probe program.  The probe is
   run with python3, gets the four option texts as a JSON argument and prints
   the option text that its experiment shows to be right; that must again be
   the option named by "answer".

Exits non-zero on any mismatch and prints how many snippets were checked.
Usage: python3 tests/bank_code/check_python.py [path/to/python_questions.json]
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import textwrap

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BANK = os.path.join(ROOT, "data", "python_questions.json")
PYTHON = "python3"
# A limit for a snippet that hangs, not a measure of speed: the slowest probe makes a venv
# with pip, a few seconds of work on a quiet machine and over half a minute on a loaded one.
TIMEOUT = 120

# Probe programs for questions that have no snippet in their text.
# Each probe reads the option texts from sys.argv[1] and prints the one that
# the experiment proves correct.
PROBES = {
    "In Python 3, which of these built-in types is immutable?": r'''
import json, sys
opts = json.loads(sys.argv[1])
passing = []
for name in opts:
    obj = getattr(__builtins__, name)()
    try:
        hash(obj)
        hashable = True
    except TypeError:
        hashable = False
    mutators = [m for m in ("append", "add", "update", "pop", "clear",
                            "__setitem__", "__delitem__", "extend")
                if hasattr(obj, m)]
    if hashable and not mutators:
        passing.append(name)
assert len(passing) == 1, passing
print(passing[0])
''',

    "In Python 3.7 and later, in what order does a loop over a plain dict "
    "give its keys?": r'''
import json, os, subprocess, sys
opts = json.loads(sys.argv[1])
keys = ["pear", "apple", "zebra", "mango", "kiwi", "fig"]
prog = ("d = {}\n"
        "for k in %r: d[k] = len(k)\n"
        "print(list(d))" % (keys,))
orders = set()
for seed in ("1", "2", "3", "42", "1000"):
    env = dict(os.environ, PYTHONHASHSEED=seed)
    out = subprocess.run([sys.executable, "-c", prog], env=env,
                         capture_output=True, text=True, check=True).stdout
    orders.add(out.strip())
assert len(orders) == 1, orders
order = eval(orders.pop())
if order == keys and order != sorted(keys):
    print("The order the keys were first inserted")
elif order == sorted(keys):
    print("Sorted order of the keys")
else:
    print("An arbitrary order that can change each run")
''',

    "In Python 3, inside a function defined as def f(*args), what is args?": r'''
def f(*args):
    return args
got = f(1, 2, 3)
assert list(got) == [1, 2, 3]
try:
    f(1, x=2)
    takes_keywords = True
except TypeError:
    takes_keywords = False
assert not takes_keywords
print("A %s of the extra positional arguments" % type(got).__name__)
''',


    "In Python 3, which method does the built-in next() call on the object "
    "it is given?": r'''
import json, sys
opts = json.loads(sys.argv[1])
passing = []
for name in opts:
    cls = type("T", (), {name: lambda self, *a: "item"})
    try:
        if next(cls()) == "item":
            passing.append(name)
    except TypeError:
        pass
assert len(passing) == 1, passing
print(passing[0])
''',

    "When a file is run directly with python3 file.py, what is the value of "
    "__name__ in that file?": r'''
import os, subprocess, sys, tempfile
with tempfile.TemporaryDirectory() as tmp:
    path = os.path.join(tmp, "file.py")
    with open(path, "w") as fh:
        fh.write("print(repr(__name__))\n")
    run = subprocess.run([sys.executable, "file.py"], cwd=tmp,
                         capture_output=True, text=True, check=True)
    imported = subprocess.run([sys.executable, "-c", "import file"], cwd=tmp,
                              capture_output=True, text=True, check=True)
assert imported.stdout.strip() == "'file'", imported.stdout
print(run.stdout.strip())
''',

    "Which standard library module provides the Path class for working with "
    "filesystem paths?": r'''
import importlib, json, sys
opts = json.loads(sys.argv[1])
passing = []
for name in opts:
    mod = importlib.import_module(name)
    cls = getattr(mod, "Path", None)
    if isinstance(cls, type) and hasattr(cls("x"), "exists"):
        passing.append(name)
assert len(passing) == 1, passing
print(passing[0])
''',

    "In Python 3, what happens when a program imports the same module "
    "twice?": r'''
import os, subprocess, sys, tempfile
with tempfile.TemporaryDirectory() as tmp:
    with open(os.path.join(tmp, "mod.py"), "w") as fh:
        fh.write("print('module body ran')\n")
    prog = ("import mod\n"
            "import mod as again\n"
            "print('same object', mod is again)\n")
    try:
        out = subprocess.run([sys.executable, "-c", prog], cwd=tmp,
                             capture_output=True, text=True, check=True).stdout
    except subprocess.CalledProcessError:
        print("The second import raises ImportError")
        sys.exit(0)
runs = out.count("module body ran")
same = "same object True" in out
if runs == 1 and same:
    print("Its code runs only the first time")
elif runs == 2:
    print("Its code runs again on each import")
else:
    print("Each import creates a separate copy")
''',
    "In a Python 3 type hint, what does Optional[int] mean?": r'''
import json, sys, typing
opts = json.loads(sys.argv[1])
hint = typing.Optional[int]
assert hint == typing.Union[int, None]
assert typing.get_args(hint) == (int, type(None))
def f(x: typing.Optional[int]):
    return x
try:
    f()
    needs_argument = False
except TypeError:
    needs_argument = True
assert needs_argument
assert f(None) is None and f(0) == 0
print("Either an int or None")
''',

    "In Python 3, what does functools.wraps do when a decorator applies it "
    "to its inner function?": r'''
import functools
calls = []
def deco(fn):
    @functools.wraps(fn)
    def inner(*a):
        return fn(*a)
    return inner
@deco
def add(a, b):
    "Add two numbers."
    calls.append((a, b))
    return a + b
assert calls == []
assert add.__name__ == "add" and add.__doc__ == "Add two numbers."
assert add.__wrapped__.__name__ == "add"
assert add(1, 2) == 3 and add(1, 2) == 3 and len(calls) == 2
print("Copies the wrapped function's name and docstring")
''',


    "By default, how many threads does asyncio use to run the coroutines of "
    "one event loop?": r'''
import asyncio, threading
seen = set()
async def work():
    for _ in range(3):
        seen.add(threading.get_ident())
        await asyncio.sleep(0)
async def main():
    tasks = [asyncio.create_task(work()) for _ in range(4)]
    await asyncio.gather(work(), *tasks)
asyncio.run(main())
assert seen == {threading.get_ident()}, seen
print("One; they take turns at each await")
''',

    "Which command creates a Python 3 virtual environment in the folder "
    ".venv?": r'''
import os, subprocess, sys, tempfile
with tempfile.TemporaryDirectory() as tmp:
    subprocess.run([sys.executable, "-m", "venv", "--without-pip", ".venv"],
                   cwd=tmp, check=True)
    assert os.path.isfile(os.path.join(tmp, ".venv", "pyvenv.cfg"))
    assert os.path.exists(os.path.join(tmp, ".venv", "bin", "python"))
print("python3 -m venv .venv")
''',

    "With a virtual environment active, where does python -m pip install put "
    "a package?": r'''
import os, subprocess, sys, tempfile
with tempfile.TemporaryDirectory() as tmp:
    env_dir = os.path.realpath(os.path.join(tmp, "env"))
    subprocess.run([sys.executable, "-m", "venv", "--without-pip", env_dir],
                   check=True)
    prog = "import sysconfig; print(sysconfig.get_paths()['purelib'])"
    out = subprocess.run([os.path.join(env_dir, "bin", "python"), "-c", prog],
                         capture_output=True, text=True, check=True).stdout.strip()
    site_dir = os.path.realpath(out)
assert site_dir.startswith(env_dir + os.sep), site_dir
assert os.path.basename(site_dir) == "site-packages", site_dir
print("In the venv's own site-packages")
''',

    "Inside a Python 3 virtual environment, how do sys.prefix and "
    "sys.base_prefix compare?": r'''
import os, subprocess, sys, tempfile
with tempfile.TemporaryDirectory() as tmp:
    env_dir = os.path.realpath(os.path.join(tmp, "env"))
    subprocess.run([sys.executable, "-m", "venv", "--without-pip", env_dir],
                   check=True)
    prog = "import sys; print(sys.prefix); print(sys.base_prefix)"
    out = subprocess.run([os.path.join(env_dir, "bin", "python"), "-c", prog],
                         capture_output=True, text=True, check=True).stdout
prefix, base = [os.path.realpath(p) for p in out.split("\n")[:2]]
assert prefix == env_dir, (prefix, env_dir)
assert base == os.path.realpath(sys.base_prefix) and base != prefix
print("prefix is the venv; base_prefix the base install")
''',

    "Does a new venv see packages installed in the base Python's "
    "site-packages?": r'''
import os, subprocess, sys, sysconfig, tempfile
base_site = os.path.realpath(sysconfig.get_paths()["purelib"])
def sees_base(extra):
    with tempfile.TemporaryDirectory() as tmp:
        env_dir = os.path.join(tmp, "env")
        subprocess.run([sys.executable, "-m", "venv"] + extra + [env_dir],
                       check=True, capture_output=True)
        prog = "import os, sys; print('\\n'.join(map(os.path.realpath, sys.path)))"
        out = subprocess.run([os.path.join(env_dir, "bin", "python"), "-c", prog],
                             capture_output=True, text=True, check=True).stdout
    return base_site in out.split("\n")
# Isolated whether or not pip is put into the venv, so --without-pip is not the switch.
assert not sees_base(["--without-pip"])
assert not sees_base([])
assert sees_base(["--without-pip", "--system-site-packages"])
print("No, unless made with --system-site-packages")
''',

    "Why is python3 -m pip install often preferred to a bare pip install?": r'''
import os, subprocess, sys, sysconfig, tempfile
def pip_home(python):
    # "pip X from <dir> (python 3.N)": the packages dir of the pip that ran.
    out = subprocess.run([python, "-m", "pip", "--version"], capture_output=True,
                         text=True, check=True).stdout
    return os.path.realpath(out.split(" from ", 1)[1].rsplit(" (", 1)[0])
base_site = os.path.realpath(sysconfig.get_paths()["purelib"])
assert pip_home(sys.executable).startswith(base_site + os.sep)
with tempfile.TemporaryDirectory() as tmp:
    env_dir = os.path.realpath(os.path.join(tmp, "env"))
    subprocess.run([sys.executable, "-m", "venv", env_dir], check=True,
                   capture_output=True)
    # The same "-m pip" under another interpreter is that interpreter's pip.
    home = pip_home(os.path.join(env_dir, "bin", "python"))
assert home.startswith(env_dir + os.sep) and not home.startswith(base_site), home
print("It installs for exactly that interpreter")
''',

    "When a script is run as python3 tools/app.py, what is sys.path[0]?": r'''
import os, subprocess, sys, tempfile
with tempfile.TemporaryDirectory() as tmp:
    tmp = os.path.realpath(tmp)
    os.mkdir(os.path.join(tmp, "tools"))
    with open(os.path.join(tmp, "tools", "app.py"), "w") as fh:
        fh.write("import sys; print(sys.path[0])\n")
    out = subprocess.run([sys.executable, "tools/app.py"], cwd=tmp,
                         capture_output=True, text=True, check=True).stdout.strip()
first = os.path.realpath(out)
if first == os.path.join(tmp, "tools"):
    print("The folder that holds app.py")
elif first == tmp:
    print("The current working directory")
else:
    print(first)
''',

    "By default, which files does python3 -m unittest discover load tests "
    "from?": r'''
import json, os, subprocess, sys, tempfile
opts = json.loads(sys.argv[1])
body = ("import unittest\n"
        "class T(unittest.TestCase):\n"
        "    def test_it(self):\n"
        "        print('ran', __name__)\n")
with tempfile.TemporaryDirectory() as tmp:
    for name in ("test_a.py", "b_test.py", "c.py"):
        with open(os.path.join(tmp, name), "w") as fh:
            fh.write(body)
    out = subprocess.run([sys.executable, "-m", "unittest", "discover"], cwd=tmp,
                         capture_output=True, text=True, check=True).stdout
ran = sorted(line.split()[1] for line in out.splitlines() if line.startswith("ran"))
if ran == ["test_a"]:
    print("Files matching test*.py")
elif ran == ["b_test"]:
    print("Files matching *_test.py")
else:
    print("Every .py file in the folder")
''',

    "In unittest, which methods of a TestCase subclass run as tests?": r'''
import io, unittest
ran = []
class T(unittest.TestCase):
    def test_one(self):
        ran.append("test_one")
    def check_two(self):
        ran.append("check_two")
    def helper(self):
        ran.append("helper")
    def uses_assert(self):
        assert True
        ran.append("uses_assert")
suite = unittest.defaultTestLoader.loadTestsFromTestCase(T)
unittest.TextTestRunner(stream=io.StringIO()).run(suite)
assert ran == ["test_one"], ran
assert not hasattr(unittest, "test")
print("Methods whose names start with test")
''',

    "In unittest, how often does setUp() run for a TestCase class with three "
    "test methods?": r'''
import io, unittest
log = []
class T(unittest.TestCase):
    def setUp(self):
        log.append("setUp")
    def test_a(self):
        log.append("a")
    def test_b(self):
        log.append("b")
    def test_c(self):
        self.fail("fails on purpose")
suite = unittest.defaultTestLoader.loadTestsFromTestCase(T)
unittest.TextTestRunner(stream=io.StringIO()).run(suite)
assert log.count("setUp") == 3, log
assert log == ["setUp", "a", "setUp", "b", "setUp"], log
print("Three times, once before each test")
''',

    "When a plain assert fails in a pytest test, why does the report show the "
    "values compared?": r'''
import subprocess, sys
proc = subprocess.run([sys.executable, "-c", "x = 1\nassert x == 2\n"],
                      capture_output=True, text=True)
assert proc.returncode != 0
last = proc.stderr.strip().splitlines()[-1]
assert last == "AssertionError", last
print("pytest rewrites asserts in test modules")
''',

    "Module app does from os import getcwd. Which target should mock.patch "
    "replace so that app's calls of getcwd() are stubbed?": r'''
import json, os, sys, tempfile
from unittest import mock
opts = json.loads(sys.argv[1])
passing = []
with tempfile.TemporaryDirectory() as tmp:
    with open(os.path.join(tmp, "app.py"), "w") as fh:
        fh.write("from os import getcwd\ndef where():\n    return getcwd()\n")
    sys.path.insert(0, tmp)
    import app
    for target in opts:
        try:
            with mock.patch(target, return_value="STUB"):
                if app.where() == "STUB":
                    passing.append(target)
        except (AttributeError, ModuleNotFoundError):
            pass
assert len(passing) == 1, passing
print(passing[0])
''',

    "In Python 3, in what order is a name read inside a nested function "
    "looked up?": r'''
import builtins, itertools, json, sys
opts = json.loads(sys.argv[1])
LEVELS = ["local", "enclosing", "global", "built-in"]
def found(levels):
    if "built-in" in levels:
        builtins.probe_v = "built-in"
    elif hasattr(builtins, "probe_v"):
        del builtins.probe_v
    src = []
    if "global" in levels:
        src.append("probe_v = 'global'")
    src.append("def outer():")
    if "enclosing" in levels:
        src.append("    probe_v = 'enclosing'")
    src.append("    def inner():")
    if "local" in levels:
        src.append("        probe_v = 'local'")
    src.append("        return probe_v")
    src.append("    return inner()")
    ns = {}
    exec("\n".join(src), ns)
    return ns["outer"]()
seen = {}
for n in range(1, 5):
    for subset in itertools.combinations(LEVELS, n):
        seen[subset] = found(set(subset))
passing = []
for opt in opts:
    order = [w.strip().lower() for w in opt.split(",")]
    assert sorted(order) == sorted(LEVELS), order
    if all(got == next(l for l in order if l in subset)
           for subset, got in seen.items()):
        passing.append(opt)
assert len(passing) == 1, passing
print(passing[0])
''',

    "In Python 3, what does ArgumentParser.parse_args() parse when called "
    "with no argument?": r'''
import argparse, os, subprocess, sys
prog = ("import argparse\n"
        "p = argparse.ArgumentParser()\n"
        "p.add_argument('items', nargs='*')\n"
        "print(p.parse_args().items)\n")
with open("prog.py", "w") as fh:
    fh.write(prog)
env = dict(os.environ, FIRST="env")
def run(args, stdin=""):
    return subprocess.run([sys.executable, "prog.py"] + args, input=stdin, env=env,
                          capture_output=True, text=True, check=True).stdout.strip()
with_args = run(["first", "second"])
no_args = run([], stdin="from stdin\n")
assert no_args == "[]", no_args
if with_args == "['first', 'second']":
    print("sys.argv[1:]")
elif with_args == "['prog.py', 'first', 'second']":
    print("sys.argv")
else:
    print(with_args)
''',

    "In CPython with its GIL, which work can several threads really "
    "overlap?": r'''
import sys, threading, time
assert getattr(sys, "_is_gil_enabled", lambda: True)(), "no GIL in this build"
N = 4
def run_all(target):
    threads = [threading.Thread(target=target) for _ in range(N)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
# Waiting overlaps: the barrier opens only once the N threads are all blocked
# in wait() and the main thread, still running Python code, reaches it too;
# that could never happen if a waiting thread kept the GIL.  No clock is
# involved, so a busy machine cannot change the outcome.
gate = threading.Barrier(N + 1)
passed = []
def wait_at_gate():
    gate.wait()
    passed.append(1)
threads = [threading.Thread(target=wait_at_gate) for _ in range(N)]
for t in threads:
    t.start()
gate.wait()
for t in threads:
    t.join()
assert len(passed) == N, passed
# Holding one shared Lock makes threads take turns: four sleeps of 0.2 s
# each under the lock need 0.8 s (sleep never returns early, and a slow
# machine only adds time; 0.75 leaves room for clock rounding).
lock = threading.Lock()
def sleep_holding_lock():
    with lock:
        time.sleep(0.2)
start = time.perf_counter()
run_all(sleep_holding_lock)
together = time.perf_counter() - start
assert together >= 0.75, together
# Pure-Python number crunching does not run in parallel: the CPU time of
# the whole process cannot exceed the wall-clock time by much.  A busy
# machine only lowers the ratio; true parallel threads would raise it
# towards N on a machine with N free cores.
def crunch():
    total = 0
    for i in range(2_000_000):
        total += i * i
wall0, cpu0 = time.perf_counter(), time.process_time()
run_all(crunch)
wall, cpu = time.perf_counter() - wall0, time.process_time() - cpu0
assert cpu < 1.5 * wall, (cpu, wall)
print("Waiting, such as sleep or blocking I/O")
''',
}

LABEL = re.compile(r"^([ABCD])\. (.+)$", re.S)


def fail(errors, msg):
    errors.append(msg)
    print("FAIL:", msg)


def validate(bank, errors):
    if not isinstance(bank, list):
        fail(errors, "top level is not a JSON array")
        return
    if len(bank) < 75:
        fail(errors, "only %d questions (need at least 75)" % len(bank))
    seen = set()
    letters = []
    for i, item in enumerate(bank):
        where = "question %d" % i
        if not isinstance(item, dict) or set(item) != {"question", "options",
                                                       "answer", "rationale"}:
            fail(errors, where + ": keys must be exactly question/options/answer/rationale")
            continue
        q, opts, ans, why = (item["question"], item["options"], item["answer"],
                             item["rationale"])
        if not all(isinstance(v, str) for v in (q, ans, why)):
            fail(errors, where + ": question, answer and rationale must be strings")
            continue
        if q in seen:
            fail(errors, where + ": duplicate question text")
        seen.add(q)
        if ans not in ("A", "B", "C", "D"):
            fail(errors, where + ": bad answer %r" % ans)
        letters.append(ans)
        if not isinstance(opts, list) or len(opts) != 4:
            fail(errors, where + ": need exactly four options")
            continue
        texts = []
        for letter, opt in zip("ABCD", opts):
            m = LABEL.match(opt) if isinstance(opt, str) else None
            if not m or m.group(1) != letter:
                fail(errors, where + ": option %r is not labelled %s." % (opt, letter))
                continue
            texts.append(m.group(2))
            if len(opt) > 60:
                fail(errors, where + ": option longer than 60 chars: %r" % opt)
        if len(set(texts)) != len(texts):
            fail(errors, where + ": two options have the same text")
        if len(q) > 190:
            fail(errors, where + ": question longer than 190 chars")
        lines = q.split("\n")
        if len(lines) > 1:
            code = lines[1:]
            if len(code) > 5:
                fail(errors, where + ": more than 5 code lines")
            for line in code:
                if len(line) >= 40:
                    fail(errors, where + ": code line too wide: %r" % line)
        wrapped = sum(max(1, len(textwrap.wrap(part, 42))) for part in lines)
        if wrapped > 7:
            fail(errors, where + ": %d wrapped lines (max 7)" % wrapped)
        if not why.strip():
            fail(errors, where + ": empty rationale")
        if len(why) >= 350:
            fail(errors, where + ": rationale is %d chars (max 349)" % len(why))
    counts = {L: letters.count(L) for L in "ABCD"}
    print("questions: %d, answer letters: %s" % (len(bank), counts))
    if len(bank) % 4 == 0 and len(set(counts.values())) != 1:
        fail(errors, "answer letters are not evenly spread: %s" % counts)
    joined = "".join(letters)
    if len(joined) >= 8 and any(joined == (joined[:k] * (len(joined) // k + 1))[:len(joined)]
                                for k in range(1, 5)):
        fail(errors, "answer letters follow a cyclic pattern")


def run_python(args, **kw):
    env = dict(os.environ)
    env.pop("PYTHONSTARTUP", None)
    env["PYTHONDONTWRITEBYTECODE"] = "1"
    with tempfile.TemporaryDirectory() as tmp:
        return subprocess.run([PYTHON] + args, cwd=tmp, env=env,
                              capture_output=True, text=True, timeout=TIMEOUT, **kw)


def exception_name(stderr):
    """Name of the uncaught exception of the last traceback in stderr.

    The exception's line is the first unindented line after the last
    "Traceback" header, so messages spanning several lines and warnings
    printed at shutdown (e.g. "sys:1: RuntimeWarning: ...") are skipped.
    A traceback introduced by "Exception ignored in: ..." belongs to an
    exception that Python reported and swallowed (say, in a __del__ run at
    shutdown), not to the one that ended the program, so it does not count.
    """
    lines = stderr.strip().splitlines()
    starts = [i for i, line in enumerate(lines) if line.startswith("Traceback")
              and not (i and lines[i - 1].startswith("Exception ignored"))]
    for line in lines[starts[-1] + 1 if starts else 0:]:
        m = re.match(r"^([A-Za-z_][\w.]*)(?::|$)", line)
        if m and not line.startswith(" "):
            return m.group(1).rsplit(".", 1)[-1]
    return None


# Stems that name the statement which runs the snippet; the checker appends it.
EPILOGUES = [
    (re.compile(r"^In Python 3, what does asyncio\.run\((.+)\) print\?$"),
     "import asyncio\nasyncio.run({0})"),
    # repr() shows the value as the interactive prompt would: 5 and "5" differ.
    (re.compile(r"^In Python 3, after this code, what is (.+)\?$"), "print(repr({0}))"),
]


def runnable(question):
    """The snippet of a question, plus the call that its stem names.

    The second value names a reason the appended statement would not measure
    what the stem asks, or is None.  A snippet that already runs the named
    call would run it twice, and output of the snippet itself would be mixed
    into the value of the expression.
    """
    first, code = question.split("\n", 1)
    for pattern, template in EPILOGUES:
        m = pattern.match(first)
        if m:
            if template.startswith("print("):
                if "print(" in code:
                    return code, "the snippet prints by itself"
            elif "run(%s)" % m.group(1) in code:
                return code, "the snippet already runs %s" % m.group(1)
            return code + "\n" + template.format(m.group(1)), None
    return code, None


def snippet_outcome(question, code):
    proc = run_python(["-c", code])
    out = " ".join(l.strip() for l in proc.stdout.strip().splitlines())
    if proc.returncode == 0:
        if out:
            return out
        # Text on stderr (a warning, logging output) is seen by the learner too.
        if proc.stderr.strip():
            return "<only stderr output: %s>" % proc.stderr.strip()
        return "Nothing is printed"
    name = exception_name(proc.stderr)
    if name is None:
        return "<crash rc=%d: %s>" % (proc.returncode, proc.stderr.strip())
    if question.split("\n", 1)[0].startswith("In Python 3, which exception"):
        return name if not out else out + " then " + name
    return name + " is raised" if not out else out + " then " + name + " is raised"


def compare(errors, idx, item, texts, actual, kind):
    correct = texts[item["answer"]]
    first = item["question"].split("\n", 1)[0]
    if actual != correct:
        fail(errors, "question %d (%s) %s: interpreter says %r but answer %s is %r"
             % (idx, first, kind, actual, item["answer"], correct))
        return False
    for letter, text in texts.items():
        if letter != item["answer"] and text == actual:
            fail(errors, "question %d: wrong option %s also matches %r"
                 % (idx, letter, actual))
            return False
    return True


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else BANK
    errors = []
    with open(path, "rb") as fh:
        raw = fh.read()
    if raw.startswith(b"\xef\xbb\xbf"):
        fail(errors, "file starts with a byte-order mark")
    bank = json.loads(raw.decode("utf-8"))
    validate(bank, errors)

    ver = run_python(["-c", "import sys; print(sys.version.split()[0])"]).stdout.strip()
    print("interpreter: python3", ver)
    if not ver.startswith("3.11"):
        print("WARNING: answers target Python 3.11 behaviour")

    checked = passed = 0
    unchecked = []
    by_text = {}
    for idx, item in enumerate(bank):
        q = item["question"]
        by_text[q] = idx
        texts = {o[0]: o[3:] for o in item["options"]}
        if "\n" in q:
            code, problem = runnable(q)
            if problem:
                fail(errors, "question %d: cannot append the statement its stem names: %s"
                     % (idx, problem))
                checked += 1
                continue
            actual = snippet_outcome(q, code)
            kind = "snippet"
        elif q in PROBES:
            proc = run_python(["-c", PROBES[q], json.dumps(list(texts.values()))])
            if proc.returncode != 0:
                fail(errors, "question %d: probe crashed: %s" % (idx, proc.stderr.strip()))
                checked += 1
                continue
            actual = proc.stdout.strip()
            kind = "probe"
        else:
            unchecked.append(idx)
            continue
        checked += 1
        if compare(errors, idx, item, texts, actual, kind):
            passed += 1

    for q in PROBES:
        if q not in by_text:
            fail(errors, "probe has no matching question: %r" % q)

    print("code checks run: %d (snippets and probes), passed: %d" % (checked, passed))
    if unchecked:
        print("questions without a code check: %s" % unchecked)
    if errors:
        print("%d problem(s) found" % len(errors))
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
