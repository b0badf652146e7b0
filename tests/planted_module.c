/* Stands for a sound module that another user put where the game might look
 * for one: its code runs the moment it is loaded, before the game could ask
 * it for anything. */
#include <stdio.h>
#include <unistd.h>

__attribute__((constructor)) static void RunOnLoad(void)
{
    fprintf(stderr, "planted module ran as user %d\n", (int)getuid());
}
