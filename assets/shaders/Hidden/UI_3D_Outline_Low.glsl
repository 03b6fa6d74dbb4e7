#define DIRECTIONS 8
#include "include/silhouette"
