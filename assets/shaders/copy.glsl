// Fills the target with a texture.
#include "include/blit"

#ifdef FRAGMENT
void main() {
    oColor = texture(_MainTex, vUv);
}
#endif
