#pragma once
// Picks the font engine before the application exists; only Windows needs one picked.

void yazi_motorunu_sec();
