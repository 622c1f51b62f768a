// txt, csv and json as writers of the registry: what every binary that
// writes a statement registers, with Qt Core alone.
#pragma once

class SheetWriters;

void addTextWriters(SheetWriters& writers);
