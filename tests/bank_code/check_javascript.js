#!/usr/bin/env node
// Verifies the code questions in data/javascript_questions.json.
//
// Every question whose text contains a code snippet (the lines after the
// first line of the question) is paired, by its exact question text, with an
// entry in CHECKS below. For each entry the snippet is written to a fresh
// temporary directory (together with any helper modules it imports), run in
// a separate `node` process, and its console output is compared with the
// option marked correct in the bank. The run must also differ from every
// other option, so a wrong answer letter makes this script fail.
//
// Questions without a snippet whose answer still depends on what JavaScript
// does (event listeners, fetch) are paired, again by exact question text,
// with a probe in PROBES.
// A probe is a function that is sent as source to a fresh `node` process,
// gets the four option texts, runs its experiment and returns the option text
// the experiment shows to be right; that must be the option marked correct.
//
// Output is normalised as: stdout lines joined with ", "; if the process
// ends with an uncaught error, "THROWS <ErrorName>" is appended.
// Option text maps to expected output as follows:
//   "<Name>Error is thrown"  ->  "THROWS <Name>Error"
//   "Nothing is logged"      ->  ""
//   an entry in a check's `alias` map -> the mapped value
//   anything else            ->  the option text itself
//
// Usage: node tests/bank_code/check_javascript.js [path/to/bank.json]
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');

const BANK = process.argv[2] ||
  path.join(__dirname, '..', '..', 'data', 'javascript_questions.json');

// q: exact question text; main: file name the snippet is saved as
// (default main.js, CommonJS); files: helper modules shown in the question's
// comments; alias: expected output for options that are not literal output.
const CHECKS =
[
  {
    "q": "What does this log?\nconsole.log(typeof null);"
  },
  {
    "q": "What does this log?\nconsole.log(1 + '2' - 1);"
  },
  {
    "q": "What does this log?\nconsole.log([1, 2] + [3]);"
  },
  {
    "q": "What does this log?\nconsole.log(null == 0, null >= 0);"
  },
  {
    "q": "What does this log?\nconst a = [NaN];\nconsole.log(a.includes(NaN));\nconsole.log(a.indexOf(NaN));"
  },
  {
    "q": "What happens when this runs?\nconsole.log(1n + 2);"
  },
  {
    "q": "What does this log?\nconsole.log(Boolean('0'), Boolean(''));"
  },
  {
    "q": "What does this log?\nconsole.log(+'', +' 42 ', +'4x');"
  },
  {
    "q": "What does this log?\nfor (var i = 0; i < 3; i++) {\n  setTimeout(() => console.log(i));\n}"
  },
  {
    "q": "What happens when this runs?\nconsole.log(x);\nlet x = 1;"
  },
  {
    "q": "What does this log?\nconsole.log(typeof f, typeof g);\nfunction f() {}\nvar g = function () {};"
  },
  {
    "q": "What does this log?\nfunction make(n = 0) {\n  return () => ++n;\n}\nconst a = make(); a();\nconsole.log(a(), make()());"
  },
  {
    "q": "What does this log?\nvar x = 1;\n{ var x = 2; }\nconsole.log(x);"
  },
  {
    "q": "What does this log?\nvar x = 'out';\nfunction f() {\n  console.log(x); var x = 'in';\n}\nf();"
  },
  {
    "q": "What does this log?\nlet x = 1;\nconst f = () => x;\nx = 2;\nconsole.log(f());"
  },
  {
    "q": "What does this log?\nconst c = (() => {\n  let n = 0;\n  return { inc: () => ++n };\n})();\nconsole.log(c.inc(), c.n);"
  },
  {
    "q": "What does this log?\n'use strict';\nconst o = { f() { return this; } };\nconst f = o.f;\nconsole.log(typeof f());"
  },
  {
    "q": "In an ES module, what does this log?\nconst o = {\n  f() { return typeof this; },\n  g: () => typeof this };\nconsole.log(o.f(), o.g());",
    "main": "main.mjs"
  },
  {
    "q": "What does this log?\nclass C {\n  f = () => this instanceof C;\n}\nconst { f } = new C();\nconsole.log(f());",
    "alias": {
      "TypeError: this is undefined in f": "THROWS TypeError"
    }
  },
  {
    "q": "What does this log?\nfunction f() { return this.x; }\nconst g = f.bind({ x: 1 });\nconsole.log(g.call({ x: 2 }));",
    "alias": {
      "TypeError: g is already bound": "THROWS TypeError"
    }
  },
  {
    "q": "What does this log?\nfunction P() {\n  this.a = 1;\n  return { a: 2 };\n}\nconsole.log(new P().a);"
  },
  {
    "q": "What does this log?\nconst o = {\n  n: 1,\n  k: { n: 2, f() { return this.n; } },\n};\nconsole.log(o.k.f());"
  },
  {
    "q": "What does this log?\nconst o = {\n  n: 7,\n  f() { return [0].map(() => this.n) },\n};\nconsole.log(o.f()[0]);",
    "alias": {
      "TypeError: this is undefined in the callback": "THROWS TypeError"
    }
  },
  {
    "q": "In strict mode, what does this log?\n'use strict';\nfunction f() { return this; }\nconsole.log(typeof f.call(5));"
  },
  {
    "q": "What does this log?\nclass A { hi() { return 'A'; } }\nclass B extends A {\n  hi() { return super.hi() + 'B'; }\n}\nconsole.log(new B().hi());"
  },
  {
    "q": "In a script file or Node.js, what happens?\nclass C { #x = 1; }\nconsole.log(new C().#x);"
  },
  {
    "q": "What does this log?\nconst o = Object.create(null);\nconsole.log(typeof o.toString);",
    "alias": {
      "TypeError: o has no prototype": "THROWS TypeError"
    }
  },
  {
    "q": "What does this log?\nfunction F() {}\nF.prototype.x = 1;\nconst a = new F();\nF.prototype.x = 2;\nconsole.log(a.x);"
  },
  {
    "q": "What does this log?\nclass C { static n = 1; }\nconsole.log(new C().n, C.n);"
  },
  {
    "q": "What does this log?\nclass C {}\nconsole.log(typeof C);"
  },
  {
    "q": "What does this log?\nclass A { m() {} }\nconst a = new A();\nconst own = Object.hasOwn(a, 'm');\nconsole.log(own, 'm' in a);"
  },
  {
    "q": "What happens when this runs?\nclass A {}\nclass B extends A {\n  constructor() { this.x = 1; }\n}\nnew B();",
    "alias": {
      "Nothing; a B is created": "",
      "Nothing; super() is called for you": ""
    }
  },
  {
    "q": "What does this log?\nPromise.resolve(1)\n  .then(x => x + 1)\n  .then(x => { throw x; })\n  .catch(x => console.log(x));"
  },
  {
    "q": "What does this log?\nPromise.all([\n  Promise.resolve(1),\n  Promise.reject(new Error('no')),\n]).catch(e => console.log(e.message));"
  },
  {
    "q": "What does this log?\nconst ps = [1, Promise.reject(2)];\nPromise.allSettled(ps).then(rs => {\n  for (const r of rs)\n    console.log(r.status);\n});"
  },
  {
    "q": "What does this log?\nnew Promise((res, rej) => {\n  res(1); rej(2); res(3);\n}).then(console.log, console.log);"
  },
  {
    "q": "What does this log?\nasync function f() {\n  try { await Promise.reject('x'); }\n  catch (e) { return 'caught ' + e; }\n}\nf().then(console.log);"
  },
  {
    "q": "What does this log?\nPromise.resolve(1)\n  .then(x => { x * 2; })\n  .then(x => console.log(x));"
  },
  {
    "q": "What does this log?\nasync function f() {\n  try { return Promise.reject('e'); }\n  catch { return 'c'; }\n}\nf().catch(x => console.log('r', x));"
  },
  {
    "q": "What does this log?\nconst log = [];\nnew Promise(r => { log.push(1); r(); })\n  .then(() => log.push(3));\nlog.push(2);\nconsole.log(log.join());"
  },
  {
    "q": "What does this log?\nsetTimeout(() => console.log(1));\nPromise.resolve().then(() =>\n  console.log(2));\nconsole.log(3);"
  },
  {
    "q": "What does this log?\nsetTimeout(() => {\n  console.log(1);\n  queueMicrotask(() => console.log(2));\n});\nsetTimeout(() => console.log(3));"
  },
  {
    "q": "What does this log?\nasync function f() {\n  console.log(1); await null;\n  console.log(2);\n}\nf(); console.log(3);"
  },
  {
    "q": "What does this log?\nouter: for (const x of [1, 2])\n  for (const y of [1, 2]) {\n    if (y === 1) continue outer;\n    console.log(x, y);\n  }"
  },
  {
    "q": "In a Node.js CommonJS script, what is logged?\nPromise.resolve().then(() =>\n  console.log(2));\nprocess.nextTick(() => console.log(1));\nconsole.log(3);"
  },
  {
    "q": "What does this log?\nfunction f() {\n  const g = () => arguments.length;\n  return g(2, 3);\n}\nconsole.log(f(1));"
  },
  {
    "q": "What does this log?\nlet done = false;\nsetTimeout(() => console.log(done));\nfor (let i = 0; i < 1e7; i++);\ndone = true;"
  },
  {
    "q": "What does this log?\nsetTimeout(() => console.log(1));\nPromise.resolve().then(() => {\n  setTimeout(() => console.log(2));\n  console.log(3);\n});"
  },
  {
    "q": "What does this log?\nconsole.log([10, 1, 2].sort().join());"
  },
  {
    "q": "What does this log?\nconst a = [1, 2, 3];\na.length = 1;\nconsole.log(a.join(), a[2]);"
  },
  {
    "q": "What does this log?\nconst a = { n: { x: 1 } };\nconst b = { ...a };\nb.n.x = 2;\nconsole.log(a.n.x);"
  },
  {
    "q": "What does this log?\nconsole.log([1, 2, 3].at(-1));"
  },
  {
    "q": "What does this log?\nconst o = { b: 1, 2: 1, a: 1, 1: 1 };\nconsole.log(Object.keys(o).join());"
  },
  {
    "q": "What happens when this runs?\nconst sum = (a, b) => a + b;\nconsole.log([].reduce(sum));"
  },
  {
    "q": "What does this log?\nconst o = {};\nconst k = {};\no[k] = 1;\nconsole.log(Object.keys(o)[0]);"
  },
  {
    "q": "What does this log?\nconst a = [1, 2, 3];\ndelete a[1];\nconsole.log(a.length, 1 in a);"
  },
  {
    "q": "main.mjs imports c.mjs, shown as comments. What is logged?\n// c.mjs: export let n = 0;\n//   export const inc = () => n++;\nimport { n, inc } from './c.mjs';\ninc(); console.log(n);",
    "main": "main.mjs",
    "files": {
      "c.mjs": "export let n = 0;\nexport const inc = () => n++;\n"
    },
    "alias": {
      "TypeError: n is read-only": "THROWS TypeError"
    }
  },
  {
    "q": "In ES modules, what happens in main.mjs?\n// c.mjs: export let n = 0;\nimport { n } from './c.mjs';\nn = 1;",
    "main": "main.mjs",
    "files": {
      "c.mjs": "export let n = 0;\n"
    }
  },
  {
    "q": "In CommonJS, what does main.js log?\n// c.js: let n = 0; exports.n = n;\n//   exports.inc = () => { n++; };\nconst c = require('./c.js');\nc.inc(); console.log(c.n);",
    "main": "main.js",
    "files": {
      "c.js": "let n = 0; exports.n = n;\nexports.inc = () => { n++; };\n"
    }
  },
  {
    "q": "main.mjs imports m.mjs, shown as comments. What is logged?\n// m.mjs: export default 1;\n//   export const a = 2;\nimport * as m from './m.mjs';\nconsole.log(m.default, m.a);",
    "main": "main.mjs",
    "files": {
      "m.mjs": "export default 1;\nexport const a = 2;\n"
    }
  },
  {
    "q": "In Node.js, what does this ES module (.mjs) log?\nconsole.log(typeof require);",
    "main": "main.mjs"
  },
  {
    "q": "main.mjs imports a.mjs, shown as a comment. What is logged?\n// a.mjs: console.log('a');\nconsole.log('main');\nimport './a.mjs';",
    "main": "main.mjs",
    "files": {
      "a.mjs": "console.log('a');\n"
    }
  },
  {
    "q": "main.mjs imports m.mjs, shown as a comment. What is logged?\n// m.mjs: export default 5;\nconst p = import('./m.mjs');\nconsole.log(p instanceof Promise);\nconsole.log((await p).default);",
    "main": "main.mjs",
    "files": {
      "m.mjs": "export default 5;\n"
    }
  },
  {
    "q": "In CommonJS, what does main.js log?\n// c.js: exports = { a: 1 };\nconst c = require('./c.js');\nconsole.log(c.a);",
    "main": "main.js",
    "files": {
      "c.js": "exports = { a: 1 };\n"
    },
    "alias": {
      "TypeError: exports is read-only": "THROWS TypeError"
    }
  },
  {
    "q": "What does this log?\nconst r = ['1','2','3'].map(parseInt);\nconsole.log(r.join());"
  },
  {
    "q": "What does this log?\nconst { a = 1, b = 2 } = { a: null };\nconsole.log(a, b);"
  },
  {
    "q": "What does this log?\nconst inner = { b: 1 };\nconst o = Object.freeze({ inner });\no.inner.b = 2;\nconsole.log(o.inner.b);",
    "alias": {
      "TypeError: o is frozen": "THROWS TypeError"
    }
  },
  {
    "q": "What does this log?\nfunction f() {\n  return\n  { ok: true };\n}\nconsole.log(f());"
  },
  {
    "q": "What does this log?\nconst a = Array(3).map((_, i) => i);\nconsole.log(a.join('-'));",
    "alias": {
      "TypeError: map cannot visit empty slots": "THROWS TypeError"
    }
  },
  {
    "q": "What does this log?\nconst a = [3, 1, 2];\nconst b = a.sort();\nconsole.log(a === b, a.join());"
  },
  {
    "q": "What does this log?\n[1, 2, 3].forEach(x => {\n  if (x === 2) return;\n  console.log(x);\n});"
  },
  {
    "q": "What does this log?\nconst o = { n: 1 };\no.n = 2;\ntry { o = {}; }\ncatch (e) { console.log(o.n, e.name); }"
  },
  {
    "q": "What does this log?\nconst a = new Promise(r =>\n  setTimeout(r, 0, 'a'));\nconst b = Promise.resolve('b');\nPromise.race([a, b]).then(console.log);"
  },
  {
    "q": "What does this log?\nconst w = (t, v) => new Promise(r =>\n  setTimeout(r, t, v));\nPromise.all([w(20, 'a'), w(5, 'b')])\n  .then(v => console.log(v.join()));"
  },
  {
    "q": "What does this log?\nPromise.any([\n  Promise.reject(1), Promise.reject(2),\n]).catch(e => console.log(\n  e.name, e.errors.join()));"
  },
  {
    "q": "What does this log?\nPromise.resolve(1)\n  .finally(() => 2)\n  .then(console.log);"
  },
  {
    "q": "What does this log?\nPromise.resolve(1)\n  .finally(() => { throw 3; })\n  .then(console.log,\n    e => console.log('e', e));"
  },
  {
    "q": "What does this log?\nPromise.reject(1)\n  .catch(x => x + 1)\n  .then(x => console.log('then', x))\n  .catch(x => console.log('catch', x));"
  },
  {
    "q": "What does this log?\nasync function f() { return 1; }\nconsole.log(f() instanceof Promise,\n  typeof f());"
  },
  {
    "q": "What does this log?\n[1, 2].forEach(async x => {\n  await null; console.log(x);\n});\nconsole.log('done');"
  },
  {
    "q": "What does this log?\nconst s = 'straße';\nconst u = s.toUpperCase();\nconsole.log(u, u.length);"
  },
  {
    "q": "What does this log?\nconst p = Promise.resolve('v')\n  .then(42);\np.then(x => console.log(typeof x, x));",
    "alias": {
      "TypeError: 42 is not a function": "THROWS TypeError"
    }
  },
  {
    "q": "In Node.js 20, what happens when this script runs?\nPromise.reject(new Error('boom'));\nsetTimeout(() => console.log('later'));",
    "alias": {
      "It exits with the Error; later is never logged": "THROWS Error",
      "The Error is reported, then later is logged": "later, THROWS Error",
      "Nothing; the rejection is silently ignored": ""
    }
  },
  {
    "q": "What does this log?\nconst t = { then(r) { r(42); } };\n(async () => console.log(await t))();",
    "alias": {
      "TypeError: await needs a real Promise": "THROWS TypeError"
    }
  },
  {
    "q": "What does this log?\nconst p = new Proxy({ a: 1 }, {\n  get: (t, k) => k in t ? t[k] : 0 });\nconsole.log(p.a, p.b, 'b' in p);"
  },
  {
    "q": "What does this log?\nconst p = Promise.resolve(1);\nconsole.log(Promise.resolve(p) === p,\n  new Promise(r => r(p)) === p);"
  },
  {
    "q": "What does this log?\nconst log = n => () => console.log(n);\nconst p = Promise.resolve();\np.then(log(1)).then(log(2));\np.then(log(3)).then(log(4));"
  },
  {
    "q": "What does this log?\nconst f = (a, b = 2, c) => {};\nconst g = (a, b, ...r) => {};\nconsole.log(f.length, g.length);"
  },
  {
    "q": "What does this log?\nasync function f() { throw 'x'; }\ntry {\n  f().catch(e => console.log('later'));\n  console.log('sync');\n} catch { console.log('caught'); }"
  },
  {
    "q": "What does this log?\nfunction f() {\n  try { return 'try'; }\n  finally { console.log('finally'); }\n}\nconsole.log(f());"
  },
  {
    "q": "What does this log?\nfunction f() {\n  try { throw new Error('x'); }\n  finally { return 'f'; }\n}\nconsole.log(f());"
  },
  {
    "q": "What does this log?\nclass AppError extends Error {}\nconst e = new AppError('bad');\nconsole.log(e instanceof Error,\n  e.name);"
  },
  {
    "q": "What does this log?\nconst e = new Error('x');\nconsole.log(Object.keys(e).length,\n  e.message);"
  },
  {
    "q": "What does this log?\ntry { throw 'oops'; }\ncatch (e) {\n  console.log(typeof e, e.message);\n}"
  },
  {
    "q": "What does this log?\nconst e = new Error('outer',\n  { cause: 'inner' });\nconsole.log(e.message, e.cause);"
  },
  {
    "q": "What does this log?\nlet v = 'outer';\ntry { throw 'inner'; }\ncatch (v) { v = 'caught'; }\nconsole.log(v);"
  },
  {
    "q": "What does this log?\nconst o = {};\ntry { o.f(); }\ncatch (e) { console.log(e.name); }"
  },
  {
    "q": "What does this log?\nconst make = n => {\n  try { return new Array(n).length; }\n  catch (e) { return e.name; }\n};\nconsole.log(make(2), make(-1));"
  },
  {
    "q": "In Node.js, what happens when this runs?\nconst e = new Error('late');\ntry {\n  setTimeout(() => { throw e; });\n} catch { console.log('caught'); }\nconsole.log('end');",
    "alias": {
      "end, then an uncaught Error": "end, THROWS Error",
      "caught, then end": "caught, end",
      "end, then caught": "end, caught",
      "end only; the Error is lost": "end"
    }
  },
  {
    "q": "What does this log?\ntry {\n  try { throw new Error('a'); }\n  finally { console.log('f'); }\n} catch (e) { console.log(e.message); }"
  },
  {
    "q": "What does this log?\nconst parse = s => {\n  try { return JSON.parse(s); }\n  catch { return null; }\n};\nconsole.log(parse('[1'), parse('2'));"
  },
  {
    "q": "What does this log?\nclass A {}\nclass B extends A {}\nconst b = new B(), p = A.prototype;\nconsole.log(b instanceof A,\n  Object.getPrototypeOf(b) === p);"
  },
  {
    "q": "What does this log?\nclass A {\n  static make() { return new this(); }\n}\nclass B extends A {}\nconsole.log(B.make() instanceof B);",
    "alias": {
      "TypeError: this is not a constructor": "THROWS TypeError"
    }
  },
  {
    "q": "What does this log?\nclass C { #x = 1;\n  static has(o) { return #x in o; }\n}\nconsole.log(C.has(new C()),\n  C.has({ x: 1 }));"
  },
  {
    "q": "What happens when this runs?\nclass C {\n  #x = 1;\n  getX(o) { return o.#x; }\n}\nconsole.log(new C().getX({}));"
  },
  {
    "q": "In a non-strict script, what does this log?\nclass T { get v() { return 1; } }\nconst t = new T();\nt.v = 5;\nconsole.log(t.v);"
  },
  {
    "q": "What does this log?\nclass A { m() {} }\nconst a = new A();\nfor (const k in a) console.log(k);"
  },
  {
    "q": "What happens when this runs?\nconst a = new A();\nclass A {}",
    "alias": {
      "Nothing; an A is created": ""
    }
  },
  {
    "q": "What does this log?\nclass A { constructor() {\n  console.log('A', this.x);\n} }\nclass B extends A { x = 1; }\nnew B();"
  },
  {
    "q": "What does this log?\nclass A { constructor() { this.f(); }\n  f() { console.log('A'); } }\nclass B extends A {\n  f() { console.log('B'); } }\nnew B();"
  },
  {
    "q": "What does this log?\nconst p = Object.getPrototypeOf({});\nconsole.log(p === Object.prototype,\n  Object.getPrototypeOf(p));"
  },
  {
    "q": "What does this log?\nconst p = { x: 1 };\nconst o = Object.create(p);\no.x = 2;\ndelete o.x; delete o.x;\nconsole.log(o.x, p.x);"
  },
  {
    "q": "What does this log?\nconst proto = { n: 1 };\nconst a = Object.create(proto);\nconst b = Object.create(proto);\na.n = 2;\nconsole.log(a.n, b.n, proto.n);"
  },
  {
    "q": "What does this log?\nfunction F() {}\nF.prototype.items = [];\nconst a = new F(), b = new F();\na.items.push(1);\nconsole.log(b.items.length);"
  },
  {
    "q": "What does this log?\nclass A {}\nfunction B() {}\nfor (const f of [A, B])\n  try { f(); console.log('ran'); }\n  catch (e) { console.log(e.name); }"
  },
  {
    "q": "What does this log?\n{\n  console.log(typeof x);\n  let x = 1;\n}"
  },
  {
    "q": "What does this log?\nconsole.log([0] == false, !![0]);"
  },
  {
    "q": "What does this log?\nconst once = f => {\n  let n = 0, r;\n  return x => n++ ? r : (r = f(x)); };\nconst g = once(x => x * 2);\nconsole.log(g(1), g(5));"
  },
  {
    "q": "What does this log?\nconst xs = ['a', 'b', 'a'];\nconsole.log(xs.indexOf('a', 1));"
  },
  {
    "q": "What does this log?\nconsole.log('a' instanceof String,\n  1 instanceof Number);"
  },
  {
    "q": "What does this log?\nconst x = 'module';\nconst show = () => x;\nconst call = () => {\n  const x = 'caller'; return show(); };\nconsole.log(call());"
  },
  {
    "q": "What does this log?\nconsole.log(2 ** 3 ** 2, (-2) ** 2);"
  },
  {
    "q": "What does this log?\nfor (let i = 0; i < 3; i++) {\n  setTimeout(() => console.log(i));\n  i++;\n}"
  },
  {
    "q": "In an ES module (main.mjs), what happens?\nx = 1;\nconsole.log(x);",
    "main": "main.mjs"
  },
  {
    "q": "In a CommonJS file with no 'use strict', what does this log?\nfunction f(a, a) { return a; }\nconsole.log(f(1, 2));"
  },
  {
    "q": "In a Node.js CommonJS file, what does this log?\nconsole.log(typeof this,\n  this === module.exports);"
  },
  {
    "q": "main.mjs imports m.mjs, shown as comments. What is logged?\n// m.mjs: let n = 5; export default n;\n//   export const inc = () => n++;\nimport n, { inc } from './m.mjs';\ninc(); console.log(n);",
    "main": "main.mjs",
    "files": {
      "m.mjs": "let n = 5; export default n;\nexport const inc = () => n++;\n"
    }
  },
  {
    "q": "main.mjs imports m.mjs, in comments. What is logged?\n// m.mjs: let n = 5;\n// export { n as default };\n// export const up = () => n++;\nimport n, { up } from './m.mjs';\nup(); console.log(n);",
    "main": "main.mjs",
    "files": {
      "m.mjs": "let n = 5;\nexport { n as default };\nexport const up = () => n++;\n"
    }
  },
  {
    "q": "main.mjs imports m.mjs, shown as a comment. What happens?\n// m.mjs: export const a = 1;\nimport { b } from './m.mjs';\nconsole.log('start');",
    "main": "main.mjs",
    "files": {
      "m.mjs": "export const a = 1;\n"
    },
    "alias": {
      "start is logged": "start",
      "undefined is logged": "undefined"
    }
  },
  {
    "q": "main.mjs imports c.mjs, shown as a comment. What is logged?\n// c.mjs: console.log('c');\nimport './c.mjs';\nimport './c.mjs';\nawait import('./c.mjs');\nconsole.log('main');",
    "main": "main.mjs",
    "files": {
      "c.mjs": "console.log('c');\n"
    }
  },
  {
    "q": "main.mjs imports c.cjs, shown as a comment. What is logged?\n// c.cjs: module.exports = { a: 1 };\nimport c from './c.cjs';\nconsole.log(c.a);",
    "main": "main.mjs",
    "files": {
      "c.cjs": "module.exports = { a: 1 };\n"
    },
    "alias": {
      "TypeError: c.cjs has no default export": "THROWS TypeError"
    }
  },
  {
    "q": "In a Node.js ES module, what does this log?\nvar v = 1;\nconsole.log(globalThis.v);",
    "main": "main.mjs"
  },
  {
    "q": "What does this log?\nconst a = [10, 1, 2];\na.sort((x, y) => y - x);\nconsole.log(a.join());"
  },
  {
    "q": "What does this log?\nconst a = [1, 2];\nconst b = a.concat(3);\nconst n = a.push(4);\nconsole.log(a.join(), b.join(), n);"
  },
  {
    "q": "What does this log?\nconst a = [1, [2, [3, [4]]]];\nconsole.log(a.flat().length);"
  },
  {
    "q": "What does this log?\nconst r = ['a b', 'c']\n  .flatMap(s => s.split(' '));\nconsole.log(r.length);"
  },
  {
    "q": "What does this log?\nconst xs = [5, 12, 8, 130];\nconsole.log(xs.find(x => x > 10),\n  xs.findIndex(x => x > 200));"
  },
  {
    "q": "What does this log?\nconsole.log([].some(x => x > 0),\n  [].every(x => x > 0));"
  },
  {
    "q": "What does this log?\nconst add = (o, k) =>\n  ({ ...o, [k]: (o[k] ?? 0) + 1 });\nconst xs = ['a', 'b', 'a'];\nconsole.log(JSON.stringify(\n  xs.reduce(add, {})));"
  },
  {
    "q": "What does this log?\nconst items = [{ n: 1 }, { n: 2 }];\nconst sum = (s, x) => s + x.n;\nconsole.log(items.reduce(sum));",
    "alias": {
      "TypeError: cannot add an object": "THROWS TypeError"
    }
  },
  {
    "q": "What does this log?\nconst a = [1, 2, 3, 4];\nconst b = a.slice(1, 3);\nconst c = a.splice(1, 2);\nconsole.log(b.join(), c.join(),\n  a.join());"
  },
  {
    "q": "What does this log?\nconst grid = Array(2).fill([]);\ngrid[0].push(1);\nconsole.log(grid[1].length);",
    "alias": {
      "TypeError: grid[1] is undefined": "THROWS TypeError"
    }
  },
  {
    "q": "What does this log?\nconst o = { a: 1, b: 2 };\nconst r = Object.entries(o)\n  .map(([k, v]) => k + v);\nconsole.log(r.join());"
  },
  {
    "q": "What does this log?\nconst a = [, 'x'];\nfor (const v of a) console.log(v);"
  },
  {
    "q": "What does this log?\nconst t = { a: 1 };\nconst r = Object.assign(t, { b: 2 });\nconsole.log(r === t, 'b' in t);"
  },
  {
    "q": "What does this log?\n'use strict';\nconst o = Object.freeze({ a: 1 });\ntry { o.a = 2; }\ncatch (e) { console.log(e.name); }\nconsole.log(o.a);"
  },
  {
    "q": "What does this log?\nconst a = { d: new Date(0), n: [1] };\nconst b = structuredClone(a);\nb.n[0] = 2;\nconsole.log(a.n[0],\n  b.d instanceof Date);"
  },
  {
    "q": "What does this log?\nconst a = { d: new Date(0) };\nconst s = JSON.stringify(a);\nconsole.log(typeof JSON.parse(s).d);"
  },
  {
    "q": "What does this log?\ntry { structuredClone({ f() {} }); }\ncatch (e) { console.log(e.name); }"
  },
  {
    "q": "What does this log?\nconst a = ['x', 'y'];\nfor (const k in a)\n  console.log(typeof k);"
  },
  {
    "q": "What does this log?\nconst a = ['b', 'a', 'C'];\nconsole.log(a.sort().join());"
  },
  {
    "q": "What does this log?\nconsole.log(typeof [],\n  Array.isArray([]));"
  },
  {
    "q": "What does this log?\nconst a = [0, 1, '', 'a', null];\nconsole.log(a.filter(Boolean).length);"
  },
  {
    "q": "What does this log?\nconst a = [{ id: 1 }];\nconsole.log(a.indexOf({ id: 1 }),\n  a.findIndex(o => o.id === 1));"
  },
  {
    "q": "What does this log?\nconst s = new Set([1, 1]);\nconsole.log('length' in s, s.size > 1);"
  },
  {
    "q": "What does this log?\nconst s = new Set('hello');\nconsole.log(s.size);"
  },
  {
    "q": "What does this log?\nconst m = new Map();\nconst k = {};\nm.set(k, 1);\nconsole.log(m.get(k), m.get({}));"
  },
  {
    "q": "What does this log?\nconst m = new Map([[1, 'num']]);\nconst o = { 1: 'num' };\nconsole.log(m.get('1'), o['1']);"
  },
  {
    "q": "What does this log?\nconst m = new Map();\nm.set('b', 1).set('a', 2).set('b', 3);\nconsole.log([...m.keys()].join(),\n  m.size);"
  },
  {
    "q": "What does this log?\nconst m = new Map();\nm['x'] = 1;\nconsole.log(m.size, m.get('x'));"
  },
  {
    "q": "What does this log?\nconst m = new Map([['a', 1]]);\nconsole.log(JSON.stringify(m),\n  JSON.stringify([...m]));"
  },
  {
    "q": "What does this log?\nconst xs = [3, 1, 3, 2, 1];\nconsole.log([...new Set(xs)].join());"
  },
  {
    "q": "What does this log?\nconst wm = new WeakMap();\nconst put = k => {\n  try { wm.set(k, 1); return 'ok'; }\n  catch (e) { return e.name; } };\nconsole.log(put({}), put('k'));"
  },
  {
    "q": "What does this log?\nconst m = new Map([['k', 'v']]);\nm.forEach((a, b) => console.log(a, b));"
  },
  {
    "q": "What does this log?\nconst xs = [1, 2, undefined, 4];\nconst [a, , b = 5, ...c] = xs;\nconsole.log(a, b, c.length);"
  },
  {
    "q": "What does this log?\nlet a = 1, b = 2;\n[a, b] = [b, a];\nconsole.log(a, b);"
  },
  {
    "q": "What does this log?\nconst o = { a: 1, b: 2, c: 3 };\nconst { a, ...rest } = o;\nconsole.log(Object.keys(rest).join());"
  },
  {
    "q": "What does this log?\nconst { x: y = 10 } = { x: undefined };\nconsole.log(y);\nconsole.log(x);",
    "alias": {
      "undefined, then a ReferenceError is thrown": "undefined, THROWS ReferenceError",
      "10, then undefined is logged": "10, undefined",
      "10, then a ReferenceError is thrown": "10, THROWS ReferenceError",
      "10, then 10 is logged": "10, 10"
    }
  },
  {
    "q": "What does this log?\nfunction add(x, list = []) {\n  list.push(x); return list;\n}\nconst a = add(1), b = add(2);\nconsole.log(a === b, b.length);"
  },
  {
    "q": "What does this log?\nconst d = { a: 1, b: 2 };\nconst o = { a: 0, ...d, b: 3 };\nconsole.log(o.a, o.b);"
  },
  {
    "q": "What does this log?\nconst o = { ...null };\nconsole.log(Object.keys(o).length);\nconsole.log([...null]);",
    "alias": {
      "0, then a TypeError is thrown": "0, THROWS TypeError",
      "0, then [] is logged": "0, []",
      "0, then [ null ] is logged": "0, [ null ]"
    }
  },
  {
    "q": "What does this log?\nfunction f(a, ...r) {\n  return arguments.length + r.length;\n}\nconsole.log(f(1, 2, 3));"
  },
  {
    "q": "What does this log?\nconst e = Math.max(...[]);\nconsole.log(e, Math.max(...[1, 5]));"
  },
  {
    "q": "What does this log?\nconst { a: { b } = {} } = {};\nconsole.log(b);"
  },
  {
    "q": "What does this log?\nconst Point = (x) => { this.x = x; };\nconsole.log(new Point(1));"
  },
  {
    "q": "What does this log?\nfunction f(a, b = a * 2) {\n  return a + b;\n}\nconsole.log(f(1), f(1, 0));"
  },
  {
    "q": "What does this log?\nconst t = new EventTarget();\nt.addEventListener('x', () =>\n  console.log('hi'), { once: true });\nt.dispatchEvent(new Event('x'));\nt.dispatchEvent(new Event('x'));"
  },
  {
    "q": "What does this log?\nconst t = new EventTarget();\nt.addEventListener('x', (e) => {\n  e.preventDefault();\n  console.log(e.defaultPrevented); });\nt.dispatchEvent(new Event('x'));"
  },
  {
    "q": "What does this log?\nconst t = new EventTarget();\nt.addEventListener('x', (v) =>\n  v.preventDefault());\nconsole.log(t.dispatchEvent(new Event(\n  'x', { cancelable: true })));"
  },
  {
    "q": "What does this log?\nconst t = new EventTarget();\nt.addEventListener('x', () =>\n  console.log('listener'));\nt.dispatchEvent(new Event('x'));\nconsole.log('after');"
  },
  {
    "q": "What does this log?\nconst t = new EventTarget();\nfunction f() { console.log(1); }\nt.addEventListener('x', f.bind(t));\nt.removeEventListener('x', f.bind(t));\nt.dispatchEvent(new Event('x'));"
  },
  {
    "q": "What does this log?\nconst h = new Headers();\nh.set('Content-Type', 'text/html');\nconsole.log(h.get('content-type'));\nconsole.log(h.get('x-none'));"
  },
  {
    "q": "What does this log?\nconst ok = (s) =>\n  new Response(null, { status: s }).ok;\nconsole.log(ok(204), ok(304), ok(500));"
  },
  {
    "q": "What does this log?\nconst r = new Response('{\"a\":1}');\n(async () => {\n  console.log((await r.json()).a);\n  await r.json();\n})().catch(e => console.log(e.name));"
  },
  {
    "q": "What does this log?\nnew Response('<html>').json()\n  .then(() => console.log('ok'))\n  .catch(e => console.log(e.name));"
  },
  {
    "q": "What does this log?\nconst h = new Response('hi').headers;\nconsole.log(h.get('content-type'));"
  },
  {
    "q": "What does this log?\nconst go = async (r) => {\n  if (r.ok) return r.json();\n  throw new Error(r.status); };\ngo(new Response('{}', { status: 500 }))\n  .catch(e => console.log(e.message));"
  },
  {
    "q": "What does this log?\nconsole.log(0 || 5, 0 ?? 5, null ?? 5);"
  },
  {
    "q": "What does this log?\nconst o = { a: null };\nconsole.log(o.a?.b, o.x?.y.z);"
  },
  {
    "q": "What does this log?\nconst o = { f: 5 };\nconsole.log(o.f?.());"
  },
  {
    "q": "What does this log?\nlet n = 0;\nconst v = 1 ?? n++;\nconsole.log(v, n);"
  },
  {
    "q": "What does this log?\nlet a = null;\na ??= 10; a ||= 20; a &&= 30;\nconsole.log(a);"
  },
  {
    "q": "What does this log?\nconsole.log(null || undefined ?? 'd');"
  },
  {
    "q": "What does this log?\nconst o = null;\nconsole.log((o?.a).b);"
  },
  {
    "q": "What does this log?\nconst t = (s, ...v) =>\n  console.log(s.length, v.length);\nt`${1}x${2}`;"
  },
  {
    "q": "What does this log?\nconsole.log(String.raw`a\\nb`.length,\n  `a\\nb`.length);"
  },
  {
    "q": "What does this log?\nconst o = { ...'hi', ...[9] };\nconsole.log(Object.values(o).join());"
  },
  {
    "q": "What does this log?\nconst s = `1\n2`;\nconsole.log(s.length);"
  },
  {
    "q": "What does this log?\nconst a = [];\nconsole.log(a.pop(), a.length);"
  },
  {
    "q": "What does this log?\nconst p = 'a-b-c'.split('-', 2);\nconsole.log(p.join('|'));"
  },
  {
    "q": "What does this log?\nconst a = {\n  toString() { return 'A'; },\n  valueOf() { return 1; } };\nconsole.log(`${a}`, '' + a);"
  },
  {
    "q": "What does this log?\nconst s = 'JavaScript';\nconst a = s.slice(-6, -3);\nconst b = s.substring(4, 1);\nconsole.log(a + '|' + b);"
  },
  {
    "q": "What does this log?\nconst s = 'a-b-c';\nconsole.log(s.replace('-', '+'),\n  s.replace(/-/g, '+'));"
  },
  {
    "q": "What does this log?\nconst s = 'aaa';\nconsole.log(s.replaceAll(/a/, 'b'));"
  },
  {
    "q": "What does this log?\nconsole.log('5'.padStart(3, '0'),\n  'ab'.padEnd(5, 'xy'));"
  },
  {
    "q": "What does this log?\nconsole.log('a,b,,c'.split(',').length,\n  ''.split(',').length);"
  },
  {
    "q": "What does this log?\nconst t = s => s[0];\nconsole.log(t`\\x`);"
  },
  {
    "q": "What does this log?\nconsole.log(Math.round(0.5),\n  (0.5).toFixed(0));"
  },
  {
    "q": "What does this log?\nconst s = 'cat';\ns[0] = 'b';\nconsole.log(s);"
  },
  {
    "q": "What does this log?\nswitch (2) {\n  case 1: console.log('one');\n  case 2: console.log('two');\n  case 3: console.log('three');\n}"
  },
  {
    "q": "What does this log?\nswitch ('1') {\n  case 1: console.log('num'); break;\n  default: console.log('other');\n}"
  },
  {
    "q": "What does this log?\nswitch (5) {\n  default: console.log('d');\n  case 1: console.log('1'); break;\n  case 2: console.log('2');\n}"
  },
  {
    "q": "What does this log?\nfor (const x of [1, 2, 3]) {\n  switch (x) { case 2: break; }\n  console.log(x);\n}"
  },
  {
    "q": "What does this log?\nswitch (1) {\n  case 0: let x = 'a';\n  case 1: x = 'b'; console.log(x);\n}"
  },
  {
    "q": "What does this log?\nconst n = 15;\nswitch (true) {\n  case n > 9: console.log('hi'); break;\n  case n > 5: console.log('lo');\n}"
  },
  {
    "q": "What does this log?\nfunction* g() { yield 1; return 2; }\nconst it = g();\nconsole.log(it.next(),\n  it.next().value);"
  },
  {
    "q": "What does this log?\nfunction* g() { yield 1; return 2; }\nconsole.log([...g()]);"
  },
  {
    "q": "What does this log?\nfunction* g() {\n  console.log('in');\n  yield 1;\n}\nconst it = g();"
  },
  {
    "q": "What does this log?\nfunction* g() {\n  console.log(yield 1);\n}\nconst i = g();\ni.next('first'); i.next('second');"
  },
  {
    "q": "What does this log?\nfunction* g() { yield 1; yield 2; }\nconst it = g(); it.next();\nconsole.log(it.return(9).value,\n  it.next().value);"
  },
  {
    "q": "What does this log?\nconst o = { *[Symbol.iterator]() {\n  yield 1; yield 3;\n} };\nconsole.log(Math.max(...o));"
  },
  {
    "q": "What does this log?\nfunction* g() {\n  try { yield 1; yield 2; }\n  finally { console.log('end'); }\n}\nconst [x] = g(); console.log(x);"
  },
  {
    "q": "What does this log?\nconst a = Symbol('x'), b = Symbol('x');\nconsole.log(a === b, a.toString());"
  },
  {
    "q": "What does this log?\nconst k = Symbol.for('k');\nconsole.log(k === Symbol.for('k'),\n  Symbol.keyFor(Symbol('k')));"
  },
  {
    "q": "What does this log?\nconst s = Symbol('id');\nconst o = { [s]: 1, a: 2 };\nconsole.log(JSON.stringify(o));"
  },
  {
    "q": "What does this log?\nconst o = { [Symbol('a')]: 1, b: 2 };\nconsole.log(Object.keys(o).join(),\n  Reflect.ownKeys(o).length);"
  },
  {
    "q": "What does this log?\nconst s = Symbol('x');\nconsole.log('id: ' + s);"
  },
  {
    "q": "What does this log?\nconst s = Symbol('id');\nconst o = { [s]: 'v' };\nconst c = { ...o };\nconst d = Object.assign({}, o);\nconsole.log(c[s], d[s]);"
  },
  {
    "q": "What does this log?\nconsole.log(typeof Symbol(),\n  typeof Symbol);"
  },
  {
    "q": "What does this log?\nconst re = /a/g;\nconsole.log(re.test('a'),\n  re.test('a'));"
  },
  {
    "q": "What does this log?\nconst re = /(?<y>\\d+)-(?<m>\\d+)/;\nconst m = '2024-05'.match(re);\nconsole.log(m.groups.m, m[1]);"
  },
  {
    "q": "What does this log?\nconsole.log(/abc/.test('ABC'),\n  /a.c/.test('a\\nc'));"
  },
  {
    "q": "What does this log?\nconst re = /a/y;\nconsole.log(re.test('ba'));\nre.lastIndex = 1;\nconsole.log(re.test('ba'));"
  },
  {
    "q": "What does this log?\nconst s = 'x1 y2';\nconst r = [...s.matchAll(/(\\w)(\\d)/g)];\nconsole.log(r.map(m => m[2]).join());"
  },
  {
    "q": "What does this log?\nconst s = '30USD 5EUR';\nconsole.log(s.match(/\\d+(?=EUR)/)[0]);"
  },
  {
    "q": "What does this log?\nconst re = /(\\w+) (\\w+)/;\nconst s = 'ann lee';\nconsole.log(s.replace(re, '$2 $1'));"
  },
  {
    "q": "What does this log?\nconst re = new RegExp('a(');\nconsole.log(re.test('a('));"
  },
  {
    "q": "What does this log?\nconst o = {};\nObject.defineProperty(o, 'x',\n  { value: 1 });\no.x = 2;\nconsole.log(o.x, JSON.stringify(o));"
  },
  {
    "q": "In a non-strict script, what does this log?\nconst d = Object.defineProperty;\nconst o = d({}, 'x', { value: 1 });\nd(o, 'x', { value: 2 });\nconsole.log(o.x);"
  },
  {
    "q": "What does this log?\nconst o = {\n  set v(x) { this._v = x * 2; },\n};\no.v = 5;\nconsole.log(o.v, o._v);"
  },
  {
    "q": "What does this log?\nlet n = 0;\nconst o = { get x() { return ++n; } };\nconst { x } = o;\nconsole.log(x, x);"
  },
  {
    "q": "What does this log?\nconst o = { get a() { return 1; } };\nconsole.log(JSON.stringify(o));"
  },
  {
    "q": "What does this log?\nconst o = { a: 1 };\nconst d = Object\n  .getOwnPropertyDescriptor(o, 'a');\nconsole.log(d.writable, d.enumerable);"
  },
  {
    "q": "What does this log?\nconsole.log(0.1 + 0.2 === 0.3,\n  0.1 + 0.2);"
  },
  {
    "q": "What does this log?\nconst e = Number.EPSILON;\nconsole.log(e === 2 ** -52,\n  1 + e / 2 === 1);"
  },
  {
    "q": "What does this log?\nconsole.log(2 ** 53 + 1,\n  2n ** 53n + 1n);"
  },
  {
    "q": "What does this log?\nconsole.log(1 / 0, -1 / 0, 0 / 0);"
  },
  {
    "q": "What does this log?\nconsole.log(Number.MIN_VALUE > 0,\n  Number.MIN_VALUE / 2);"
  },
  {
    "q": "What does this log?\nconst a = 0.1 + 0.2 + 0.3;\nconst b = 0.3 + 0.2 + 0.1;\nconsole.log(a === b, a);"
  },
  {
    "q": "What does this log?\nconsole.log(isNaN('abc'),\n  Number.isNaN('abc'), Number('abc'));"
  },
  {
    "q": "What does this log?\nconsole.log(NaN ** 0,\n  Number.isNaN(NaN ** 0));"
  },
  {
    "q": "What does this log?\nconsole.log(parseInt('1e3'),\n  Number('1e3'));"
  },
  {
    "q": "What does this log?\nconsole.log(String(0.000001),\n  String(0.0000001));"
  },
  {
    "q": "What does this log?\nconsole.log(Number([]), Number([7]),\n  Number({}));"
  },
  {
    "q": "What does this log?\nconsole.log(typeof NaN,\n  Number.isNaN(0 / 0));"
  },
  {
    "q": "What does this log?\nconsole.log(Object.is(NaN, 0 / 0),\n  Object.is(0, -0));"
  },
  {
    "q": "What does this log?\nconst s = '😀';\nconsole.log(s.length, [...s].length);"
  },
  {
    "q": "What does this log?\nconsole.log('' == 0, '0' == 0,\n  '' == '0');"
  },
  {
    "q": "What does this log?\nconsole.log((255).toString(16),\n  (255).toString(2).length);"
  },
  {
    "q": "What does this log?\nconst r = Math.round(-0.4);\nconsole.log(r, Object.is(r, -0));"
  },
  {
    "q": "What does this log?\nconst m = new Map([[-0, 'neg']]);\nconsole.log(m.get(0), Object.is(\n  [...m.keys()][0], -0));"
  },
  {
    "q": "What does this log?\nconsole.log((1.005).toFixed(2),\n  (2.345).toFixed(2));"
  },
  {
    "q": "What does this log?\nconsole.log((1234.5).toPrecision(2));"
  },
  {
    "q": "What does this log?\nconsole.log(1.toFixed(1));"
  },
  {
    "q": "What does this log?\nconst n = (3).toFixed(2) + 2;\nconsole.log(n);"
  },
  {
    "q": "What does this log?\nconsole.log(Math.floor(-1.5),\n  Math.trunc(-1.5));"
  },
  {
    "q": "What does this log?\nconsole.log((1234.5678).toFixed(1),\n  (1e21).toFixed(2));"
  },
  {
    "q": "What does this log?\nconst t = Date.UTC(2024, 0, 31);\nconst d = new Date(t);\nconsole.log(d.getUTCMonth(),\n  d.getUTCDate());"
  },
  {
    "q": "What does this log?\nconst t = Date.UTC(2024, 1, 30);\nconst s = new Date(t).toISOString();\nconsole.log(s.slice(0, 10));"
  },
  {
    "q": "What does this log?\nconsole.log(new Date(0).toISOString());"
  },
  {
    "q": "What does this log?\nconst u = Date.UTC;\nconst a = new Date(u(2024, 0, 1));\nconst b = new Date(u(2024, 0, 2));\nconsole.log(b - a, a === new Date(a));"
  },
  {
    "q": "What does this log?\nconst d = new Date('nope');\nconsole.log(d.getTime());\nconsole.log(d.toISOString());",
    "alias": {
      "NaN, then a RangeError is thrown": "NaN, THROWS RangeError",
      "NaN, then Invalid Date is logged": "NaN, Invalid Date"
    }
  },
  {
    "q": "What does this log?\nconsole.log(typeof Date(),\n  typeof new Date());"
  },
  {
    "q": "What does this log?\nconst d = new Date(0);\nconst r = d.setUTCFullYear(2000);\nconsole.log(typeof r,\n  d.getUTCFullYear());"
  },
  {
    "q": "What does this log?\nconst o = { u: undefined, f() {} };\nconsole.log(JSON.stringify(o));"
  },
  {
    "q": "What does this log?\nconst a = [undefined, () => 1, NaN];\nconsole.log(JSON.stringify(a));"
  },
  {
    "q": "What does this log?\nconst o = { toJSON() { return 'x'; } };\nconsole.log(JSON.stringify({ o }));"
  },
  {
    "q": "What does this log?\nconst o = { a: 1, b: 2, c: 3 };\nconst keys = ['c', 'a'];\nconsole.log(JSON.stringify(o, keys));"
  },
  {
    "q": "What does this log?\nconst seen = [];\nconst o = { a: { b: 1 } };\nJSON.stringify(o, (k, v) =>\n  (seen.push(k), v));\nconsole.log(seen.join('|'));"
  },
  {
    "q": "What does this log?\nconsole.log(JSON.stringify({ n: 1n }));"
  },
  {
    "q": "What does this log?\nconsole.log(JSON.stringify(undefined),\n  JSON.stringify(null));"
  },
  {
    "q": "In Node.js, what does this log?\nconst id = setTimeout(() => {\n  console.log('t');\n});\nclearTimeout(id);\nconsole.log(typeof id);"
  },
  {
    "q": "What does this log?\nlet n = 0;\nconst f = () => ++n;\nconst [a = f(), b = f()] = [5];\nconsole.log(a, b, n);"
  },
  {
    "q": "What does this log?\nlet n = 0;\nconst id = setInterval(() => {\n  console.log(++n);\n  if (n === 3) clearInterval(id);\n}, 1);"
  },
  {
    "q": "What does this log?\nconst like = { length: 2, 0: 'a' };\nconst a = Array.from(like);\nconsole.log(a.join('|'));"
  },
  {
    "q": "What does this log?\nblk: {\n  console.log('a');\n  break blk;\n  console.log('b');\n}\nconsole.log('c');"
  },
  {
    "q": "What does this log?\nconst id = setInterval(() => {\n  console.log('tick');\n}, 1);\nclearTimeout(id);\nconsole.log('done');"
  },
  {
    "q": "What does this log?\nconst c = new AbortController();\nconsole.log(c.signal.aborted);\nc.abort();\nconsole.log(c.signal.aborted);"
  },
  {
    "q": "What does this log?\nconst c = new AbortController();\nc.abort();\nconsole.log(c.signal.reason.name);"
  },
  {
    "q": "What does this log?\nconst c = new AbortController();\nc.abort('stop');\nconsole.log(c.signal.reason);"
  },
  {
    "q": "What does this log?\nconst c = new AbortController();\nc.abort();\nc.signal.addEventListener('abort',\n  () => console.log('late'));\nconsole.log('end');"
  },
  {
    "q": "What does this log?\nconst c = new AbortController();\nc.abort(1); c.abort(2);\nconsole.log(c.signal.reason);"
  },
  {
    "q": "In Node.js, what does this log?\nconst E = require('events');\nconst e = new E();\ne.on('x', (a, b) => console.log(a, b));\ne.emit('x', [1, 2]);"
  },
  {
    "q": "In Node.js, what does this log?\nconst e = new (require('events'))();\nconst f = n => () => console.log(n);\ne.on('a', f(1));\ne.prependListener('a', f(2));\ne.emit('a');"
  },
  {
    "q": "In Node.js, what does this log?\nconst e = new (require('events'))();\nconst f = () => {};\n[1, 2, 3].forEach(() => e.on('x', f));\ne.off('x', f);\nconsole.log(e.listenerCount('x'));"
  },
  {
    "q": "In Node.js, what happens when this runs?\nconst E = require('events');\nconst e = new E();\ne.emit('error', new Error('bad'));\nconsole.log('after');",
    "alias": {
      "after is logged; with no listener it is ignored": "after",
      "The Error is thrown, and after is never logged": "THROWS Error",
      "after is logged, then the Error is thrown": "after, THROWS Error"
    }
  },
  {
    "q": "In Node.js, what does this log?\nconst E = require('events');\nconst e = new E();\nconsole.log(e.emit('x'));\ne.on('x', () => 5);\nconsole.log(e.emit('x'));"
  },
  {
    "q": "In Node.js, what does this log?\nconst e = new (require('events'))();\nconst b = () => console.log('b');\ne.on('x', () => e.off('x', b));\ne.on('x', b);\ne.emit('x'); e.emit('x');"
  },
  {
    "q": "In Node.js, what does this log?\nconst e = new (require('events'))();\nconst seen = [];\ne.on('newListener', n => seen.push(n));\ne.on('x', () => {});\nconsole.log(seen.join());"
  },
  {
    "q": "In Node.js, what does this log?\nconst b = Buffer.from('héllo');\nconsole.log(b.length, 'héllo'.length);"
  },
  {
    "q": "In Node.js, what does this log?\nconst b = Buffer.from('hi');\nconsole.log(b.toString('hex'),\n  b.toString('base64'));"
  },
  {
    "q": "In Node.js, what does this log?\nconst a = [256, 257, -1];\nconsole.log(Buffer.from(a));"
  },
  {
    "q": "In Node.js, what does this log?\nconst a = Buffer.from('abc');\nconst b = a.subarray(0, 1);\nb[0] = 0x7a;\nconsole.log(a.toString());"
  },
  {
    "q": "In Node.js, what does this log?\nconst a = Buffer.from('x');\nconst b = Buffer.from('x');\nconsole.log(a === b, a.equals(b),\n  a.compare(b));"
  },
  {
    "q": "In Node.js, what does this log?\nconst b = Buffer.from('ü', 'latin1');\nconsole.log(b.length, b.toString());"
  },
  {
    "q": "In Node.js, what does this log?\nconsole.log(Buffer.from(5));"
  },
  {
    "q": "In Node.js, what does this log?\nconst fs = require('fs/promises');\nfs.writeFile('a.txt', 'hi')\n  .then(() => fs.readFile('a.txt'))\n  .then(console.log);"
  },
  {
    "q": "In Node.js, what does this log?\nconst fs = require('fs/promises');\nfs.readFile('none.txt', 'utf8')\n  .then(t => console.log(t.length))\n  .catch(e => console.log(e.code));"
  },
  {
    "q": "In a CommonJS file main.js, what happens?\nconst fs = require('fs/promises');\nconst t = await fs.readFile('a.txt');\nconsole.log(t.length);"
  },
  {
    "q": "In Node.js, what does this log?\nconst fs = require('fs/promises');\nfs.mkdir('x/y/z', { recursive: true })\n  .then(() => console.log('made'))\n  .catch(e => console.log(e.code));"
  },
  {
    "q": "What does this log?\nconst fs = require('fs/promises');\nconst w = t => fs.writeFile('f', t);\nw('one').then(() => w('two'))\n  .then(() => fs.readFile('f', 'utf8'))\n  .then(console.log);"
  },
  {
    "q": "In Node.js, what does this log?\nprocess.env.X = undefined;\nconst x = process.env.X;\nconsole.log(x === undefined, x.length);"
  },
  {
    "q": "No variable MISSING_VAR is set. What does this log?\nconst v = process.env.MISSING_VAR;\nconsole.log(v, v === undefined);"
  },
  {
    "q": "What does this log?\nconst t = new EventTarget();\nconst o = { handleEvent() {\n  console.log(this === o); } };\nt.addEventListener('x', o);\nt.dispatchEvent(new Event('x'));"
  }
];

// q: exact question text; run: the probe (self-contained: it is sent as source).
// Runs a question's code as the script main.js with command-line arguments, as its stem
// says, and gives what it logs, one line after another joined with ", ".
function runWithArguments(question, args) {
  const { execFileSync } = require('child_process');
  const fs = require('fs');
  const os = require('os');
  const path = require('path');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'jsbank-argv-'));
  try {
    fs.writeFileSync(path.join(dir, 'main.js'), question.split('\n').slice(1).join('\n') + '\n');
    const out = execFileSync(process.execPath, ['main.js', ...args], { cwd: dir, encoding: 'utf8' });
    return out.trimEnd().split('\n').join(', ');
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

const PROBES = [
  {
    // Node.js's EventTarget matches listeners by type, function and capture
    // flag as DOM elements do; try every option on a fresh target. (Node.js 20
    // ignores a bare `true` as removeEventListener's third argument, so the
    // question uses the options form, which both treat alike.)
    q: "A listener was added with el.addEventListener('click', f, { capture: true }). Which arguments to el.removeEventListener remove it?",
    run: (options) => {
      const removing = options.filter((option) => {
        const el = new EventTarget();
        let calls = 0;
        const f = () => { calls++; };
        el.addEventListener('click', f, { capture: true });
        try {
          new Function('el', 'f', `el.removeEventListener(${option});`)(el, f);
        } catch {
          return false;
        }
        el.dispatchEvent(new Event('click'));
        return calls === 0;
      });
      return removing.length === 1 ? removing[0] : 'options that remove it: ' + removing.join(' | ');
    },
  },
  {
    q: 'When the server answers 404 Not Found, what does the promise from fetch(url) do?',
    run: async () => {
      const http = require('http');
      const server = http.createServer((req, res) => {
        res.statusCode = 404;
        res.end('Not Found');
      });
      await new Promise((ready) => server.listen(0, '127.0.0.1', ready));
      let outcome;
      try {
        const r = await fetch(`http://127.0.0.1:${server.address().port}/`);
        await r.text();
        outcome = r === null ? 'Resolves with null'
          : r.ok === false && r.status === 404 ? 'Resolves with a Response whose ok is false'
          : 'resolved with status ' + r.status;
      } catch (e) {
        outcome = e instanceof TypeError ? 'Rejects with a TypeError'
          : /Not Found/.test(e.message) ? 'Rejects with an Error saying Not Found'
          : 'rejected with ' + e;
      }
      server.closeAllConnections();
      server.close();
      return outcome;
    },
  },
  {
    q: "What does fetch(url) do when nothing listens at the URL's host and port?",
    run: async () => {
      const net = require('net');
      // A port that was free a moment ago: listen on any port, then close it.
      const port = await new Promise((found) => {
        const probe = net.createServer().listen(0, '127.0.0.1', () => {
          const { port: free } = probe.address();
          probe.close(() => found(free));
        });
      });
      let pending;
      try {
        pending = fetch(`http://127.0.0.1:${port}/`);
      } catch {
        return 'Throws before it returns a promise';
      }
      try {
        const r = await pending;
        return r.status === 0 ? 'Returns a promise for a Response with status 0'
          : r.status === 404 ? 'Returns a promise for a 404 Response'
          : 'resolved with status ' + r.status;
      } catch (e) {
        return e instanceof TypeError ? 'Returns a promise that rejects with a TypeError'
          : 'rejected with ' + e;
      }
    },
  },
  {
    q: "What body does fetch(url, { method: 'POST', body: { a: 1 } }) send?",
    run: async () => {
      const http = require('http');
      const server = http.createServer((req, res) => {
        let body = '';
        req.on('data', (chunk) => { body += chunk; });
        req.on('end', () => res.end(body));
      });
      await new Promise((ready) => server.listen(0, '127.0.0.1', ready));
      const r = await fetch(`http://127.0.0.1:${server.address().port}/`,
        { method: 'POST', body: { a: 1 } });
      const sent = await r.text();
      server.closeAllConnections();
      server.close();
      const described = {
        '[object Object]': 'The text [object Object]',
        '{"a":1}': 'The JSON text {"a":1}',
        'a=1': 'The form data a=1',
        '': 'An empty body',
      };
      return described[sent] || 'sent ' + JSON.stringify(sent);
    },
  },
  {
    q: "Run as node main.js 2 3, what does main.js log?\nconst [a, b] = process.argv.slice(2);\nconsole.log(a + b);",
    run: () => runWithArguments(
      "Run as node main.js 2 3, what does main.js log?\nconst [a, b] = process.argv.slice(2);\nconsole.log(a + b);",
      ['2', '3']),
  },
  {
    q: "Run as node main.js -x 1, what does main.js log?\nconsole.log(process.argv.slice(2));",
    run: () => runWithArguments(
      "Run as node main.js -x 1, what does main.js log?\nconsole.log(process.argv.slice(2));",
      ['-x', '1']),
  },
  {
    // Runs the question's script from one directory while the file lives in
    // another; the two real paths are then written as the stem names them.
    q: "Started from /tmp as node /app/main.js, what does main.js log?\nconsole.log(process.cwd(), __dirname);",
    run: () => {
      const { execFileSync } = require('child_process');
      const fs = require('fs');
      const os = require('os');
      const path = require('path');
      const question = "Started from /tmp as node /app/main.js, what does main.js log?\nconsole.log(process.cwd(), __dirname);";
      const root = fs.realpathSync(fs.mkdtempSync(path.join(os.tmpdir(), 'jsbank-cwd-')));
      const start = path.join(root, 'start');
      const app = path.join(root, 'app');
      try {
        fs.mkdirSync(start);
        fs.mkdirSync(app);
        fs.writeFileSync(path.join(app, 'package.json'), '{"type": "commonjs"}\n');
        fs.writeFileSync(path.join(app, 'main.js'),
          question.split('\n').slice(1).join('\n') + '\n');
        const out = execFileSync(process.execPath, [path.join(app, 'main.js')],
          { cwd: start, encoding: 'utf8' }).trimEnd();
        const named = { [start]: '/tmp', [app]: '/app' };
        return out.split(' ').map((p) => named[p] || p).join(' ');
      } finally {
        fs.rmSync(root, { recursive: true, force: true });
      }
    },
  },
  {
    // Runs the question's script with a node option before the script name
    // and one argument after it, as the stem says.
    q: "Run as node --no-warnings main.js x, what does main.js log?\nconsole.log(process.execArgv,\n  process.argv.length);",
    run: () => {
      const { execFileSync } = require('child_process');
      const fs = require('fs');
      const os = require('os');
      const path = require('path');
      const question = "Run as node --no-warnings main.js x, what does main.js log?\nconsole.log(process.execArgv,\n  process.argv.length);";
      const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'jsbank-argv-'));
      try {
        fs.writeFileSync(path.join(dir, 'main.js'),
          question.split('\n').slice(1).join('\n') + '\n');
        const out = execFileSync(process.execPath, ['--no-warnings', 'main.js', 'x'],
          { cwd: dir, encoding: 'utf8' });
        return out.trimEnd().split('\n').join(', ');
      } finally {
        fs.rmSync(dir, { recursive: true, force: true });
      }
    },
  },
  {
    // Same set-up with stopImmediatePropagation; reports which listeners ran.
    q: 'Listeners f and g are added, in that order, for one event on the same element, and f calls event.stopImmediatePropagation(). What runs when the event fires?',
    run: () => {
      const t = new EventTarget();
      const seen = [];
      const f = (e) => { seen.push('f'); e.stopImmediatePropagation(); };
      const g = () => seen.push('g');
      t.addEventListener('x', f);
      t.addEventListener('x', g);
      t.dispatchEvent(new Event('x'));
      const described = { 'f,g': 'f, then g', g: 'Only g', 'g,f': 'g, then f', f: 'Only f' };
      return described[seen.join()] || 'listeners ran: ' + seen.join();
    },
  },
  {
    // A local server counts the requests it gets; the signal is aborted
    // before fetch is called.
    q: 'A controller\'s abort() was already called. Its signal is then passed to a new fetch(url, { signal }). What happens?',
    run: async () => {
      const http = require('http');
      let requests = 0;
      const server = http.createServer((req, res) => { requests++; res.end('ok'); });
      await new Promise((ready) => server.listen(0, '127.0.0.1', ready));
      const c = new AbortController();
      c.abort();
      let outcome;
      let pending;
      try {
        pending = fetch(`http://127.0.0.1:${server.address().port}/`, { signal: c.signal });
      } catch {
        outcome = 'fetch throws synchronously before returning';
      }
      if (!outcome) {
        try {
          const r = await pending;
          await r.text();
          outcome = 'resolved after ' + requests + ' request(s)';
        } catch (e) {
          // Give a request that was sent anyway time to reach the server.
          await new Promise((done) => setTimeout(done, 200));
          outcome = e === c.signal.reason && requests === 0
            ? 'It rejects at once; no request is sent'
            : 'rejected with ' + e + ' after ' + requests + ' request(s)';
        }
      }
      server.closeAllConnections();
      server.close();
      return outcome;
    },
  },
];

function expectedFor(optionText, check) {
  if (check.alias && Object.prototype.hasOwnProperty.call(check.alias, optionText)) {
    return check.alias[optionText];
  }
  const m = /^(\w*Error) is thrown$/.exec(optionText);
  if (m) return 'THROWS ' + m[1];
  if (optionText === 'Nothing is logged') return '';
  return optionText;
}

// Snippets run on the virtual clock of virtual_clock.js, so that the order of their timers
// is the same on a busy machine; probes, which wait for real sockets, keep the real one.
const VIRTUAL_CLOCK = ['--require', path.join(__dirname, 'virtual_clock.js')];

function runSnippet(code, check, nodeOptions = VIRTUAL_CLOCK) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'jsbank-'));
  try {
    // Make .js files CommonJS regardless of any package.json further up.
    fs.writeFileSync(path.join(dir, 'package.json'), '{"type": "commonjs"}\n');
    for (const [name, text] of Object.entries(check.files || {})) {
      fs.writeFileSync(path.join(dir, name), text);
    }
    const main = check.main || 'main.js';
    fs.writeFileSync(path.join(dir, main), code);
    const r = spawnSync(process.execPath, [...nodeOptions, main], {
      cwd: dir, encoding: 'utf8', timeout: 20000,
      env: { PATH: process.env.PATH || '' },
    });
    if (r.error) throw r.error;
    if (r.signal) throw new Error('snippet killed by ' + r.signal);
    const lines = r.stdout.split('\n');
    while (lines.length && lines[lines.length - 1] === '') lines.pop();
    if (r.status !== 0) {
      const m = /^(\w*Error)\b/m.exec(r.stderr);
      lines.push('THROWS ' + (m ? m[1] : 'exit code ' + r.status));
    } else {
      // Node.js 18 announces its fetch API (fetch, Headers, Response) as
      // experimental on stderr; that notice is not part of what a snippet
      // prints, so it is set aside. Anything else on stderr is reported.
      const stderr = r.stderr.split('\n').filter((line) =>
        !/^\(node:\d+\) ExperimentalWarning: The Fetch API/.test(line) &&
        !/^\(Use `node --trace-warnings/.test(line)).join('\n').trim();
      if (stderr !== '') lines.push('STDERR ' + stderr);
    }
    return lines.join(', ');
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// Runs a probe in its own node process; its result is printed as one line.
// A probe runs in a node of its own, from its source text, with these helpers defined.
const PROBE_HELPERS = [runWithArguments];

function runProbe(probe, options) {
  const code = PROBE_HELPERS.map(String).join('\n') + '\n' +
    `Promise.resolve((${probe.run})(${JSON.stringify(options)}))\n` +
    '  .then(result => console.log(result));\n';
  return runSnippet(code, {}, []);
}

function main() {
  const bank = JSON.parse(fs.readFileSync(BANK, 'utf8'));
  const byText = new Map(bank.map((item, i) => [item.question, i]));
  const failures = [];
  const covered = new Set();
  let checked = 0;

  for (const check of CHECKS) {
    const idx = byText.get(check.q);
    if (idx === undefined) {
      failures.push('check has no matching question: ' + JSON.stringify(check.q.split('\n')[0]));
      continue;
    }
    covered.add(idx);
    const item = bank[idx];
    const code = item.question.split('\n').slice(1).join('\n') + '\n';
    const options = item.options.map(o => o.replace(/^[ABCD]\. /, ''));
    const answerIdx = 'ABCD'.indexOf(item.answer);
    const actual = runSnippet(code, check);
    checked++;
    const want = expectedFor(options[answerIdx], check);
    if (actual !== want) {
      failures.push(`Q${idx + 1}: answer ${item.answer} expects ${JSON.stringify(want)}, ` +
        `code printed ${JSON.stringify(actual)}`);
    }
    options.forEach((opt, i) => {
      if (i !== answerIdx && expectedFor(opt, check) === actual) {
        failures.push(`Q${idx + 1}: wrong option ${'ABCD'[i]} also matches output ${JSON.stringify(actual)}`);
      }
    });
  }

  for (const probe of PROBES) {
    const idx = byText.get(probe.q);
    if (idx === undefined) {
      failures.push('probe has no matching question: ' + JSON.stringify(probe.q));
      continue;
    }
    if (covered.has(idx)) failures.push(`Q${idx + 1}: has both a snippet check and a probe`);
    covered.add(idx);
    const item = bank[idx];
    const options = item.options.map(o => o.replace(/^[ABCD]\. /, ''));
    const want = options['ABCD'.indexOf(item.answer)];
    const actual = runProbe(probe, options);
    checked++;
    if (actual !== want) {
      failures.push(`Q${idx + 1}: answer ${item.answer} is ${JSON.stringify(want)}, ` +
        `probe found ${JSON.stringify(actual)}`);
    }
  }

  // Every question that shows code must have a check.
  bank.forEach((item, i) => {
    if (item.question.includes('\n') && !covered.has(i)) {
      failures.push(`Q${i + 1}: code question without a check: ` +
        JSON.stringify(item.question.split('\n')[0]));
    }
  });

  console.log(`checked ${checked} code questions (snippets and probes) from ${bank.length} questions`);
  if (failures.length) {
    for (const f of failures) console.log('FAIL ' + f);
    console.log(`${failures.length} failure(s)`);
    process.exit(1);
  }
  console.log('all code answers verified');
}

main();
