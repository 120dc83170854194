// The manual's links back to the page return to the run the reader came
// from: the page's link here carries the run's input as it does in its
// own address, #input=…, and these carry it back. Read once, at the
// start, so that a section's link followed meanwhile keeps it.
if (location.hash.startsWith('#input=')) {
  for (const back of document.querySelectorAll('.back a')) {
    back.hash = location.hash;
  }
}
