// The page as its state says: the outcome of the last run, its report,
// the picture with its slider and reading, and the one word announced.
// render(state) is the one writer of these parts of the page; what it
// last wrote is kept, so that the outcome is written and the picture
// drawn again only when what they show has changed.

import { shortNumber } from './axes.js';
import { range } from './cases.js';
import { pictureWidth, sliderHeight } from './layout.js';
import { draw } from './picture.js';
import { bell, numberOf } from './report.js';
import { nothingWords, readingPlace, stopRead, stopsOf, stopWords } from './slider.js';

const byId = (id) => document.getElementById(id);
const page = {
  report: byId('report'),
  status: byId('status'),
  errors: byId('errors'),
  errorsBox: byId('errors-box'),
  outcome: byId('outcome'),
  answer: byId('answer'),
  exact: byId('exact'),
  exactY: byId('exact-y'),
  announcement: byId('announcement'),
  waitingStatus: byId('waiting-status'),
  svgs: [byId('picture'), byId('picture-more')],
  figure: byId('picture-figure'),
  caption: byId('picture-caption'),
  reader: byId('reader'),
  sampleAt: byId('sample-at'),
  reading: byId('reading'),
  downloads: byId('downloads'),
  below: byId('below'),
};

// What was last written: the run and the width its outcome was fitted
// to, and the picture shown (null for none), with what it was drawn for.
const written = { ran: null, room: 0, drawnFor: [], picture: null };

export function render(state) {
  renderOutcome(state.ran, state.outcomeWidth);
  renderPicture(state);
  if (page.announcement.textContent !== state.announced) {
    page.announcement.textContent = state.announced;
  }
  // The report under y where the picture has a column, else under the
  // panel the slider reads, with its caption, not under every panel.
  const section = page.report.parentElement;
  if (state.narrow && section.parentElement !== page.below) {
    page.below.append(section);
  } else if (!state.narrow && section.previousElementSibling !== page.outcome) {
    page.outcome.after(section);
  }
}

// The picture render.js shows, for the slider and the pointer to read:
// its samples, day, places and stops; null while there is none.
export const shown = () => written.picture;

// The outcome of a run (page.js's ran), fitted to a room that wide.
function renderOutcome(ran, room) {
  if (ran === null || (ran === written.ran && room === written.room)) {
    return;
  }
  if (ran !== written.ran) {
    showReport(ran.output);
    page.report.dataset.milliseconds = ran.milliseconds.toFixed(3);
    page.status.textContent = String(ran.status);
    page.errors.textContent = ran.errors;
    page.errorsBox.hidden = ran.errors === '';
    page.outcome.dataset.state = ran.state;
    // What the program waits for, plainly, its message a click away; a
    // failure's message in full view.
    page.errorsBox.open = ran.state === 'failed';
    page.waitingStatus.textContent = String(ran.status);
  }
  Object.assign(written, { ran, room });
  showAnswer(ran.answer, ran.y);
}

// The report as written, each bell a mark set apart from the program's
// text; copied, it is the text as written, bells and all (copy.js).
function showReport(output) {
  const nodes = output.split(bell).flatMap((text, k) => {
    if (k === 0) {
      return text === '' ? [] : [text];
    }
    const mark = document.createElement('span');
    mark.className = 'bell-mark';
    mark.setAttribute('role', 'img');
    mark.setAttribute('aria-label', 'bell');
    mark.title = 'The bell (BEL, code 7), written first';
    mark.textContent = 'BEL';
    return text === '' ? [mark] : [mark, text];
  });
  page.report.replaceChildren(...nodes);
}

// The answer; y large, smaller where it is long, down to a floor; beyond
// that, short and large, its digits exact beside it. Fitting it is the
// one measure of what is written here, of the answer alone.
const answerSizes = ['1.75rem', '1.5rem', '1.25rem', '1.125rem'];
function showAnswer(text, y) {
  const { answer, exact, exactY } = page;
  exact.hidden = true;
  answer.style.fontSize = '';
  answer.textContent = text;
  if (y === null) {
    return;
  }
  const room = answer.parentElement.clientWidth;
  for (const size of answerSizes) {
    answer.style.fontSize = size;
    if (answer.getBoundingClientRect().width <= room) {
      return;
    }
  }
  answer.style.fontSize = '';
  answer.textContent = `y ≈ ${shortNumber(numberOf(y))}`;
  exactY.textContent = y;
  exact.hidden = false;
}

// Why there is no picture, or null where there is one to show.
function whyNone({ wanted, why, failed }) {
  if (wanted === null) {
    return why;
  }
  return failed === null ? null : notDrawn(wanted, failed);
}

// Why there is no picture for values (reportOf's) though there is a y.
function notDrawn(values, message) {
  const b = values.b === null ? '' : `, b = ${values.b}`;
  return (
    `The picture could not be drawn for this input, m = ${values.m}${b}: ${message}. ` +
    'y and the report are as the program wrote them; the next key draws the picture again.'
  );
}

function renderPicture(state) {
  const why = whyNone(state);
  if (why !== null) {
    noPicture(why);
  } else if (state.drawn?.values !== state.wanted) {
    // While this day's runs are made, the picture drawn stays, its caption
    // naming its own m and b and the figure busy, so that nothing under it
    // moves at each key of a day typed.
    if (written.picture === null) {
      noPicture(`The picture for m = ${state.wanted.m} is being drawn.`);
    }
    page.figure.dataset.ready = 'false';
    page.figure.setAttribute('aria-busy', 'true');
    return;
  } else if (showPicture(state) !== null) {
    renderReading(written.picture, state);
    page.figure.dataset.ready = 'true';
  }
  page.figure.removeAttribute('aria-busy');
}

// The picture of the runs drawn, at the state's width and layout, drawn
// again only where one of them has changed; null where it cannot be.
function showPicture(state) {
  const { drawn } = state;
  const drawnFor = [drawn, pictureWidth(state.width), state.narrow, state.coarse];
  if (drawnFor.every((value, k) => value === written.drawnFor[k])) {
    return written.picture;
  }
  try {
    written.picture = drawPicture(drawn, ...drawnFor.slice(1));
    written.drawnFor = drawnFor;
  } catch (error) {
    noPicture(notDrawn(drawn.values, error.message));
    written.drawnFor = drawnFor;
  }
  return written.picture;
}

// No picture, and why, in its caption.
function noPicture(why) {
  for (const svg of page.svgs) {
    svg.replaceChildren();
    for (const name of ['viewBox', 'width', 'height']) {
      svg.removeAttribute(name);
    }
    svg.setAttribute('hidden', '');
  }
  page.svgs[0].setAttribute('aria-label', 'No picture');
  page.sampleAt.disabled = true;
  page.reader.hidden = true;
  page.downloads.hidden = true;
  page.reading.textContent = '';
  page.reading.hidden = true;
  page.caption.textContent = why;
  page.figure.dataset.ready = 'true';
  Object.assign(written, { drawnFor: [], picture: null });
}

// Where the typed b is, as the report wrote it.
function whereText(values, marked, pointShown) {
  if (values.b === null) {
    return 'The program waits for the real number b: its point is marked once it is typed.';
  }
  if (!marked) {
    return `The typed b = ${values.b} is outside ${range.low} ≤ b ≤ ${range.high}: the picture does not show it.`;
  }
  if (!pointShown) {
    return `At the typed b = ${values.b}, y = ${values.y} is a NaN: b is marked, y is not drawn.`;
  }
  return `The typed b = ${values.b}, where y = ${values.y}, is marked, and its case's panel comes first.`;
}

// What the picture shows, and where the typed b is in it.
function captionOf(values, { marked, pointShown }) {
  return (
    `Each point is a run of the program for m = ${values.m}, with b from ${range.low} to ` +
    `${range.high} in steps of ${range.step}. The strip shows where each case holds and its ` +
    'range of y, where y is 0 and where y is a NaN; each case that holds has a panel of its ' +
    `own, at its own scale. ${whereText(values, marked, pointShown)}`
  );
}

// The slider on the band the picture's layout left for it.
function placeSlider({ left, top, width, height }) {
  Object.assign(page.reader.style, {
    left: `${left}px`,
    top: `${top}px`,
    width: `${width}px`,
    height: `${height}px`,
  });
  page.reader.hidden = false;
}

// The picture of the runs drawn, its slider on the band left for it;
// returns what the slider and the pointer read.
function drawPicture(drawn, width, narrow, coarse) {
  const { values, samples, m } = drawn;
  const [svg, more] = page.svgs;
  const point = values.b === null ? { b: null, y: null } : values;
  svg.removeAttribute('hidden');
  const options = { narrow, slider: sliderHeight(coarse), rest: more };
  const picture = draw(svg, width, m, samples, point, options);
  more.toggleAttribute('hidden', more.querySelector('.panel') === null);
  svg.setAttribute(
    'aria-label',
    `y(m, b) against b for m = ${m}` +
      (picture.pointShown ? `: y = ${shortNumber(numberOf(values.y))} at the typed b` : ''),
  );
  more.setAttribute('aria-label', `The other panels of y(m, b) against b for m = ${m}`);
  page.caption.textContent = captionOf(values, picture);
  page.downloads.hidden = false;
  page.figure.dataset.milliseconds = drawn.milliseconds.toFixed(1);
  placeSlider(picture.slider);
  const stops = stopsOf(samples, picture.places, picture.reads, picture.pointAt, values);
  Object.assign(page.sampleAt, { disabled: false, min: '0', max: String(stops.length - 1) });
  return { ...drawn, width, places: picture.places, pointAt: picture.pointAt, stops };
}

// The slider at the stop it reads (state.read, else the typed b's, else
// in the middle, so that any key moves it), and the reading: the
// pointer's run where it is over one (state.hover), else the slider's.
function renderReading(picture, { read, hover }) {
  const { stops, values } = picture;
  const at = stopRead(stops, read);
  const words = at === null ? nothingWords(values) : stopWords(stops[at]);
  page.sampleAt.value = String(at ?? Math.round((stops.length - 1) / 2));
  page.sampleAt.setAttribute('aria-valuetext', words.said);
  if (hover !== null) {
    readRun(picture, hover.run, hover.text);
  } else if (at !== null) {
    readRun(picture, stops[at], words.text);
  } else {
    // Before the slider is moved, where the typed b is not drawn: no
    // marker, and the slider says why.
    cursorAt(null);
    page.reading.hidden = true;
    page.reading.textContent = words.text;
  }
}

// The reading of a run: its marker rings it, and its text is beside it;
// at the typed point, that point's own text says it. Only the slider
// speaks: the reading is for the eye.
function readRun(picture, run, text) {
  const { reading } = page;
  const part = run.place.part ?? 0;
  reading.textContent = text;
  cursorAt(run.place, part);
  reading.hidden = run.typed && picture.pointAt !== null;
  if (reading.hidden) {
    return;
  }
  const wrapper = page.svgs[part].parentElement;
  if (reading.parentElement !== wrapper) {
    wrapper.append(reading);
  }
  // The reading's own size, as its text wraps, sets which side it takes.
  const place = readingPlace(run.place, reading.offsetWidth, reading.offsetHeight, picture.width);
  reading.style.left = `${place.left}px`;
  reading.style.top = `${place.top}px`;
}

// The marker of the run read, at place in the picture's part, or none.
function cursorAt(place, part = 0) {
  for (const [k, svg] of page.svgs.entries()) {
    const cursor = svg.querySelector('.cursor');
    if (place === null || k !== part) {
      cursor?.remove();
    }
  }
  if (place === null) {
    return;
  }
  const svg = page.svgs[part];
  let cursor = svg.querySelector('.cursor');
  if (cursor === null) {
    cursor = document.createElementNS('http://www.w3.org/2000/svg', 'circle');
    cursor.setAttribute('class', 'cursor');
    cursor.setAttribute('r', '8');
    svg.append(cursor);
  }
  cursor.setAttribute('cx', String(place.x));
  cursor.setAttribute('cy', String(place.y));
}
