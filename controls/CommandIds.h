#pragma once
// The program's command ids in the window toolkit. The toolkit takes menu and tool ids
// only below 0x7FFF: the framework's standard commands (0xE1xx) become the toolkit's
// stock ids, and the program's own commands from 0x8000 on move down by 0x3000, into a
// range no command of the program uses (0x5000 to 0x5FFF). Everything else keeps its number.
int ToWxId(int command);
int FromWxId(int id);
