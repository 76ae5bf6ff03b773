# Shared by the 32-bit x86 toolchains.
#
# Debian's gcc-multilib package only adds the link /usr/include/asm ->
# x86_64-linux-gnu/asm, and it conflicts with the cross compiler for ARM, so
# the checks install g++-12-multilib instead and reach the (bi-arch) asm
# headers through the multiarch folder, searched after all others.
set(ORVELIN_I386_INCLUDE "-idirafter /usr/include/x86_64-linux-gnu")
