// placeholder, replaced as the work lands
