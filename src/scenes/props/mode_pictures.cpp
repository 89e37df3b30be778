/*
 * Gives each drill the plain table's picture, whatever its number.
 */
#include "scenes/props/mode_pictures.h"

#include "scenes/props/table_picture.h"

const Texture& DrillPicture(int /*drillNumber*/) { return TablePicture(); }
