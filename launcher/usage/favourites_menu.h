// The favourites: the most used programs of the usage list, as the "#TOP" menu and as the
// entries a "#INSERTTOP" line puts into an ordinary menu.
#pragma once

// Empties menuItems and fills it with the first topCount entries whose program files exist,
// removing the others from the usage list on the way; returns the number of items.
int BuildFavouritesMenu();

// Appends, from the first topCount entries, those whose program file exists, is not named or
// is a shell alias (nothing is removed); returns the number of items in menuItems.
int InsertFavourites();
