/* What start-up is measured against: about the least a full-screen
   ncursesw program does before its first frame. It draws one line and
   waits for a key. */
#include <curses.h>
#include <locale.h>

int main(void) {
  setlocale(LC_ALL, "");
  initscr();
  raw();
  noecho();
  mvaddstr(0, 0, "Minimal ncursesw program: one line.");
  refresh();
  getch();
  endwin();
  return 0;
}
