// The browser's localStorage under the settings store (WebStore.cpp). The store lists the
// entries of a prefix once, at start, and later hands over a frame's changes as one batch:
// staged, then committed all together or not at all, so that a refused write (a full
// storage) never leaves half a frame's progress behind. Texts cross as UTF-8 with their
// length, so a text may hold NUL characters.
mergeInto(LibraryManager.library, {
  $webStorage: {
    listed: [],
    staged: [],
    storage: function () {
      try {
        var storage = globalThis.localStorage;
        if (!storage) return null;
        storage.length;  // a page kept from its storage throws here, not at the name
        return storage;
      } catch (e) {
        return null;
      }
    },
    text: function (pointer, length) {
      return new TextDecoder().decode(HEAPU8.subarray(pointer, pointer + length));
    },
  },

  // 1 when the page may use its storage.
  gatehold_storage_usable__deps: ["$webStorage"],
  gatehold_storage_usable: function () {
    return webStorage.storage() ? 1 : 0;
  },

  // The page's claim on the storage called `name`, taken before the game started (see
  // web/page.js): 0 held by this tab, 1 held by another tab, 2 not claimed (a browser or
  // an address without the Web Locks API, or a page that did not ask).
  gatehold_storage_claim: function (name) {
    var claims = typeof Module !== "undefined" && Module.storeClaims;
    var claim = claims ? claims[UTF8ToString(name)] : undefined;
    return claim === "held" ? 0 : claim === "taken" ? 1 : 2;
  },

  // Lists the entries whose key starts with `prefix` (the key without it, and the value);
  // returns how many.
  gatehold_storage_list__deps: ["$webStorage"],
  gatehold_storage_list: function (prefix) {
    var storage = webStorage.storage();
    var start = UTF8ToString(prefix);
    webStorage.listed = [];
    if (!storage) return 0;
    for (var i = 0; i < storage.length; ++i) {
      var key = storage.key(i);
      if (key !== null && key.startsWith(start))
        webStorage.listed.push([key.substring(start.length), storage.getItem(key)]);
    }
    return webStorage.listed.length;
  },

  // Bytes of a listed entry's key (part 0) or value (part 1) in UTF-8.
  gatehold_storage_item_size__deps: ["$webStorage"],
  gatehold_storage_item_size: function (index, part) {
    return lengthBytesUTF8(webStorage.listed[index][part]);
  },

  // Copies it into `size` + 1 bytes at `out` (the last one a NUL).
  gatehold_storage_item_copy__deps: ["$webStorage"],
  gatehold_storage_item_copy: function (index, part, out, size) {
    stringToUTF8(webStorage.listed[index][part], out, size + 1);
  },

  // Stages writing `value` under `key`; a null `value` stages removing the entry.
  gatehold_storage_stage__deps: ["$webStorage"],
  gatehold_storage_stage: function (key, keyLength, value, valueLength) {
    webStorage.staged.push([webStorage.text(key, keyLength), value ? webStorage.text(value, valueLength) : null]);
  },

  // Stages removing every entry whose key starts with `prefix`.
  gatehold_storage_stage_wipe__deps: ["$webStorage"],
  gatehold_storage_stage_wipe: function (prefix) {
    webStorage.staged.push([UTF8ToString(prefix), undefined]);
  },

  // Applies the staged changes in order: 0 when all are written; 1 when the storage
  // refused one (it is full, or keeps nothing for this page), after putting back every
  // entry as it was. The staged changes are dropped either way; the store keeps its own.
  gatehold_storage_commit__deps: ["$webStorage"],
  gatehold_storage_commit: function () {
    var storage = webStorage.storage();
    var staged = webStorage.staged;
    webStorage.staged = [];
    if (!storage) return 1;
    var undo = [];
    function put(key, value) {
      undo.push([key, storage.getItem(key)]);
      if (value === null) storage.removeItem(key);
      else storage.setItem(key, value);
    }
    try {
      staged.forEach(function (change) {
        if (change[1] !== undefined) return put(change[0], change[1]);
        var wiped = [];
        for (var i = 0; i < storage.length; ++i)
          if (storage.key(i).startsWith(change[0])) wiped.push(storage.key(i));
        wiped.forEach(function (key) { put(key, null); });
      });
      return 0;
    } catch (e) {
      for (var i = undo.length - 1; i >= 0; --i) {
        if (undo[i][1] === null) storage.removeItem(undo[i][0]);
        else storage.setItem(undo[i][0], undo[i][1]);
      }
      return 1;
    }
  },
});
