// What the browser front end asks of the page around the game (web/page.js): its message
// line, and the simulated advert it shows over the canvas.
mergeInto(LibraryManager.library, {
  // Lets the page read the game's state: Module.gateholdStatus() gives it as an object.
  gatehold_page_register: function (app) {
    Module.gateholdStatus = function () {
      return JSON.parse(UTF8ToString(Module._gatehold_page_status(app)));
    };
  },

  // The simulated advert over the canvas, or none when `title` is null.
  gatehold_page_advert: function (title, note, countdown) {
    if (Module.showAdvert)
      Module.showAdvert(title ? { title: UTF8ToString(title), note: UTF8ToString(note),
        countdown: UTF8ToString(countdown) } : null);
  },

  // A message over the page, for a game that cannot start.
  gatehold_page_message: function (text) {
    Module.showMessage(UTF8ToString(text));
  },
});
