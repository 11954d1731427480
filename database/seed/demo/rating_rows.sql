-- The demo user types rates and premiums on the property product's worksheet where its coverages
-- allow them (a Flood rate, a Fire premium).
UPDATE tproduqt SET user_permission_cd = 'A' WHERE ref_group_cd = 'CHN001' AND userid_cd = 'DEMO' AND product_cd = 'PRP01';
