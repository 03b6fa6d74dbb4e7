#define DIRECTIONS 20
#include "include/silhouette"
