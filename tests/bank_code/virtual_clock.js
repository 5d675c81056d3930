// Preloaded (node --require) into every snippet that check_javascript.js runs: setTimeout,
// setInterval and setImmediate run on a virtual clock instead of the real one, so that
// what a snippet logs cannot depend on how busy the machine is.
//
// The clock stands still while code runs and jumps to the next timer when one is due.
// Timers run in the order of their due times, and in the order they were set when those
// are equal: what Node guarantees for timers whose due times differ. Each callback runs
// in an event loop turn of its own, so promise jobs and process.nextTick callbacks that
// it queues run before the next timer, as in Node. An immediate is due at once, before a
// timeout set at the same moment, as it is when set from a callback. A snippet whose main
// script sets both a timeout and an immediate has no order that Node guarantees (it
// depends on how long the process took to start) and is refused.
'use strict';

const realSetImmediate = global.setImmediate;
// Node's own coercion: a delay outside [1, 2^31 - 1] ms, or not a number, is 1 ms.
const TIMEOUT_MAX = 2 ** 31 - 1;

let now = 0;
let setCount = 0;
let nextId = 1;
let callbacksRun = 0;
let turnScheduled = false;
const pending = new Set();
// Every timer that can still run, by id, including an interval whose callback is running.
const active = new Map();

class VirtualTimer {
  constructor(kind, callback, delay, args) {
    if (typeof callback !== 'function') {
      throw new TypeError(`The "callback" argument must be of type function`);
    }
    this.kind = kind;
    this.callback = callback;
    this.args = args;
    this.delay = delay;
    this.id = nextId++;
    active.set(this.id, this);
    this.schedule(now + delay);
  }

  schedule(due) {
    this.due = due;
    this.order = setCount++;
    pending.add(this);
    scheduleTurn();
  }

  // Node's timers turn into their id where a number is wanted (as a key, with +).
  [Symbol.toPrimitive]() {
    return this.id;
  }
}

function timeoutDelay(delay) {
  const ms = Number(delay);
  return ms >= 1 && ms <= TIMEOUT_MAX ? Math.trunc(ms) : 1;
}

function earliest() {
  let first = null;
  for (const timer of pending) {
    if (!first || timer.due < first.due || (timer.due === first.due && timer.order < first.order)) {
      first = timer;
    }
  }
  return first;
}

class UnguaranteedOrderError extends Error {}

function refuseUnorderedStart() {
  const kinds = new Set([...pending].map((timer) => timer.kind));
  if (callbacksRun === 0 && kinds.has('immediate') && kinds.size > 1) {
    throw new UnguaranteedOrderError('the main script sets a timeout and an immediate, ' +
      'whose order Node does not guarantee');
  }
}

function runNextTimer() {
  turnScheduled = false;
  refuseUnorderedStart();
  const timer = earliest();
  if (!timer) return;
  pending.delete(timer);
  if (timer.kind !== 'interval') active.delete(timer.id);
  now = timer.due;
  ++callbacksRun;
  try {
    timer.callback(...timer.args);
  } finally {
    if (active.has(timer.id)) timer.schedule(now + timer.delay);
    scheduleTurn();
  }
}

function scheduleTurn() {
  if (turnScheduled || pending.size === 0) return;
  turnScheduled = true;
  realSetImmediate(runNextTimer);
}

// Like Node's, each clear function takes a timer of any kind, or its id.
function clear(timer) {
  const target = active.get(timer instanceof VirtualTimer ? timer.id : Number(timer));
  if (!target) return;
  active.delete(target.id);
  pending.delete(target);
}

global.setTimeout = (callback, delay, ...args) =>
  new VirtualTimer('timeout', callback, timeoutDelay(delay), args);
global.setInterval = (callback, delay, ...args) =>
  new VirtualTimer('interval', callback, timeoutDelay(delay), args);
global.setImmediate = (callback, ...args) => new VirtualTimer('immediate', callback, 0, args);
global.clearTimeout = clear;
global.clearInterval = clear;
global.clearImmediate = clear;
