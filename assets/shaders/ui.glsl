// A texture times its vertices' colours.
#include "include/flat"

#ifdef FRAGMENT
void main() {
    oColor = texture(_MainTex, vUv) * vColor;
}
#endif
