-- The cancellation types a product allows, from the product effective date given on: the
-- cancellation reason and type screen offers them for a policy in work of that product.
CREATE TABLE IF NOT EXISTS tprodcancel (
    ref_group_cd     varchar(10) NOT NULL,
    product_cd       varchar(10) NOT NULL,
    cancel_type_cd   varchar(15) NOT NULL,
    effective_dt     datetime    NOT NULL,
    cancel_type_desc varchar(85) NOT NULL,
    PRIMARY KEY (ref_group_cd, product_cd, cancel_type_cd, effective_dt)
);
