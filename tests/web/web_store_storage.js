// The test's own localStorage for the browser store's tests under Node (web_store_test.cc):
// a Map that counts the writes it takes and, told it is full, refuses new entries as a
// full browser storage does; and the page's claims on the store.
globalThis.testStorage = {
  install: function () {
    var entries = new Map();
    testStorage.entries = entries;
    testStorage.writes = 0;
    testStorage.full = false;
    globalThis.localStorage = {
      get length() { return entries.size; },
      key: function (i) { var keys = Array.from(entries.keys()); return i < keys.length ? keys[i] : null; },
      getItem: function (k) { return entries.has(k) ? entries.get(k) : null; },
      setItem: function (k, v) {
        if (testStorage.full && !entries.has(k)) throw new Error("QuotaExceededError");
        ++testStorage.writes;
        entries.set(k, String(v));
      },
      removeItem: function (k) { entries.delete(k); },
    };
    testStorage.claim("held");
  },
  // "held", "taken", or "" for a page that could not claim it.
  claim: function (state) {
    Module.storeClaims = {};
    if (state) Module.storeClaims.test = state;
  },
};
