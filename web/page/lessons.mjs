// The guided lessons and the teachers' page on the page. The lessons, their
// texts and the teachers' page come with the module's description
// (web/LessonDescription.h); the module's guide (lesson/LessonGuide.h) sets
// a lesson's settings and follows its steps, as in the window. Here: their
// buttons on the info page, the prompt of the lesson shown (in the
// readings' column, or over the bottom right corner, above presentation
// mode's bar while it is on), and the teachers' page over the page.
import { tr } from './language.mjs';

const $ = (id) => document.getElementById(id);

// Room between the prompt and the screen's edge or presentation mode's bar,
// in CSS pixels.
const kPromptMargin = 12;

export class Lessons {
  // `page`: the RelcamPage; `presentation`: whether presentation mode is on.
  constructor(page, description, presenting) {
    this.page = page;
    this.core = page.core;
    this.lessons = description.lessons;
    this.presenting = presenting;
    this.shown = '';
    this.buildList();
    $('lessonRun').addEventListener('click', () => page.act({ kind: 'start' }));
    $('lessonNext').addEventListener('click', () =>
      page.act({ kind: 'lesson', index: this.core.lesson() + 1 }));
    $('lessonLeave').addEventListener('click', () => page.act({ kind: 'lessonLeave' }));
    $('teachersOpen').addEventListener('click', () => this.showTeachers(true));
    $('teachersClose').addEventListener('click', () => this.showTeachers(false));
    page.lessonShown = () => this.refresh();
    page.lessonTextsShown = () => this.showTexts();
    window.addEventListener('resize', () => this.place());
    new ResizeObserver(() => this.place()).observe($('lessonPrompt'));
    new MutationObserver(() => this.place())
      .observe($('presentation'), { attributes: true, attributeFilter: ['hidden'] });
  }

  buildList() {
    this.lessons.list.forEach((lesson, index) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.dataset.lesson = String(index);
      button.addEventListener('click', () => {
        this.page.showInfo(false);
        this.page.act({ kind: 'lesson', index });
      });
      $('lessonButtons').append(button);
    });
  }

  lessonText(source) {
    return tr({ context: this.lessons.context, source });
  }

  // The prompt for the module's lesson and step; written only when they
  // or the language change.
  refresh(force = false) {
    const index = this.core.lesson();
    const step = this.core.lessonStep();
    const key = `${index}/${step}/${document.documentElement.lang}`;
    if (key === this.shown && !force) return;
    this.shown = key;
    const prompt = $('lessonPrompt');
    prompt.hidden = index < 0;
    if (index < 0) {
      this.place();
      return;
    }
    const lesson = this.lessons.list[index];
    const words = {
      prediction: [kPageTexts.lessonPrediction, lesson.prediction],
      running: [kPageTexts.lessonLookFor, lesson.lookFor],
      explanation: [kPageTexts.lessonExplanation, lesson.explanation],
    }[step] ?? [kPageTexts.lessonExplanation, lesson.explanation];
    $('lessonTitle').textContent = this.lessonText(lesson.title);
    $('lessonStep').textContent = tr(words[0]);
    $('lessonText').textContent = this.lessonText(words[1]);
    const explained = step === 'explanation';
    $('lessonRun').hidden = step === 'running';
    $('lessonRun').textContent = tr(explained ? kPageTexts.lessonAgain : kPageTexts.lessonRun);
    $('lessonNext').hidden = !explained || index + 1 >= this.lessons.list.length;
    this.place();
  }

  // In the window's layout in the readings' column under the legend, where
  // it covers nothing; on touch screens and narrow windows over the bottom
  // right corner, with as much room kept at the page's end, so that the
  // page's last controls scroll clear of it; in presentation mode above its
  // bar and readouts.
  place() {
    const prompt = $('lessonPrompt');
    const inColumn = !this.presenting() && !document.documentElement.classList.contains('flow');
    const floating = !prompt.hidden && !inColumn && !this.presenting();
    const room = floating ? `${prompt.offsetHeight + 2 * kPromptMargin}px` : '';
    if (document.body.style.paddingBottom !== room) document.body.style.paddingBottom = room;
    if (prompt.hidden) return;
    if (inColumn && prompt.parentElement !== $('reading')) $('legend').after(prompt);
    if (!inColumn && prompt.parentElement !== document.body) $('teacherPage').before(prompt);
    const bar = $('presentation');
    const above = this.presenting() && !bar.hidden
      ? window.innerHeight - bar.getBoundingClientRect().top : 0;
    prompt.style.bottom = `${above + kPromptMargin}px`;
  }

  // Every text in the current language: the buttons, the prompt, the
  // teachers' page.
  showTexts() {
    for (const button of $('lessonButtons').children) {
      button.textContent = this.lessonText(this.lessons.list[Number(button.dataset.lesson)].title);
    }
    this.refresh(true);
    this.writeTeachers();
  }

  writeTeachers() {
    const { teachers } = this.lessons;
    const text = (source) => tr({ context: teachers.context, source });
    const parts = [];
    const heading = (level, words) => {
      const element = document.createElement(level);
      element.textContent = words;
      parts.push(element);
    };
    heading('h2', text(teachers.title));
    for (const { heading: title, paragraphs } of teachers.sections) {
      heading('h3', text(title));
      for (const paragraph of paragraphs) {
        const element = document.createElement('p');
        element.textContent = text(paragraph);
        parts.push(element);
      }
    }
    heading('h3', text(teachers.keysHeading));
    const words = new Map(teachers.keyWords.map(({ portable, caption }) => [portable, caption]));
    const keyName = (key) => key.replace(/[A-Za-z]{2,}/g, (word) => (words.has(word) ? text(words.get(word)) : word));
    const lines = new Map();
    for (const { key, description } of this.page.core.description.content.keys) {
      lines.set(description, [...(lines.get(description) ?? []), keyName(key)]);
    }
    const list = document.createElement('ul');
    for (const [description, keys] of lines) {
      const item = document.createElement('li');
      item.textContent = `${keys.join(', ')}: ${tr({ context: teachers.keyContext, source: description })}`;
      list.append(item);
    }
    parts.push(list);
    $('teacherText').replaceChildren(...parts);
  }

  showTeachers(shown) {
    $('teacherPage').hidden = !shown;
    (shown ? $('teachersClose') : $('teachersOpen')).focus();
  }
}
