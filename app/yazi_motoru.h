#pragma once
// Picks the font engine before the application exists, unless the user picked the platform;
// only Windows needs one picked.

void yazi_motorunu_sec();
